#pragma once

#include <QString>

#include <functional>

namespace quillory {

// The update check's partner, called in a fixed order by runUpdateCheck. Calls may throw
// RuntimeError.
class UpdateComponent {
public:
    // 1: the running version is the latest; 0: a newer one exists; other: no answer.
    using Answer = std::function<void(qint32 status)>;

    virtual ~UpdateComponent() = default;

    virtual void setProduct(const QString& id, const QString& title, const QString& version,
                            const QString& extra) = 0;
    virtual void setProgramFolder(const QString& folder) = 0;
    virtual void prepareCheck(bool interactive, qint32 flags) = 0;
    // Starts the check and returns; `answer` is called once, on this thread, when it is
    // known (possibly before startCheck returns). A check already under way is dropped
    // without an answer.
    virtual void startCheck(Answer answer) = 0;
    // Stops a check under way, which then answers "no answer" with its failure saying
    // so. Does nothing when no check runs.
    virtual void cancelCheck() = 0;
    virtual bool checking() const = 0;
    // 0: nothing waiting to be installed; other: a handle for runUpdate.
    virtual qint32 pendingUpdate() = 0;
    // 0: the update is ready and the program must close; other: a handle for runUpdate.
    virtual qint32 fetchUpdate(const QString& option) = 0;
    virtual void runUpdate(qint32 handle) = 0;
    // Why the check gave no answer, in words for the user.
    virtual QString failure() const = 0;
};

} // namespace quillory

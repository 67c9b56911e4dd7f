#pragma once

#include <QObject>

namespace quillory {

// Whether the word list has changed since it was last opened, saved or started, as a Qt
// document keeps it: set by whoever changes the list, cleared by whoever saves or replaces
// it, and signalled only when it flips.
class Modification : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // A document replaced by another starts unmodified; its listeners stay.
    Modification& operator=(Modification&&) noexcept {
        setModified(false);
        return *this;
    }

    bool isModified() const { return modified_; }
    void setModified(bool modified);

signals:
    void modificationChanged(bool modified);

private:
    bool modified_ = false;
};

} // namespace quillory

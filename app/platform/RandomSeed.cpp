#include "platform/RandomSeed.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <chrono>

namespace quillory {

Q_LOGGING_CATEGORY(seedLog, "quillory.seed", QtInfoMsg)

std::uint32_t randomSeed(const char* what) {
    bool given = false;
    const uint fromEnvironment = qEnvironmentVariable(kSeedVariable).toUInt(&given);
    const auto seed =
        given ? std::uint32_t(fromEnvironment)
              : std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
    qCInfo(seedLog, "%s seeded with %u (%s=%u makes it again)", what, unsigned(seed), kSeedVariable,
           unsigned(seed));
    return seed;
}

} // namespace quillory

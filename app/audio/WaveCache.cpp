#include "audio/WaveCache.h"

#include "audio/WaveLoader.h"

namespace quillory {

std::shared_ptr<const WaveClip> WaveCache::clip(const QString& path) {
    auto found = clips_.constFind(path);
    if (found != clips_.constEnd())
        return *found;
    auto loaded = loadWaveFile(path, format_);
    clips_.insert(path, loaded);
    return loaded;
}

} // namespace quillory

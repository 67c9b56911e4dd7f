#include "Shaping.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

void trimSilence(Pcm& pcm, float threshold, double lead, double tail) {
    auto loud = [threshold](float s) { return std::fabs(s) >= threshold; };
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
    if (first == pcm.samples.end()) {
        pcm.samples.clear();
        return;
    }
    const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud).base();
    const auto begin = std::distance(pcm.samples.begin(), first);
    const auto end = std::distance(pcm.samples.begin(), last);
    const auto from = std::max<std::ptrdiff_t>(0, begin - std::lround(lead * pcm.rate));
    const auto to = std::min<std::ptrdiff_t>(std::ptrdiff_t(pcm.samples.size()),
                                             end + std::lround(tail * pcm.rate));
    pcm.samples = std::vector<float>(pcm.samples.begin() + from, pcm.samples.begin() + to);
}

void normalizePeak(Pcm& pcm, float peak) {
    float loudest = 0;
    for (float s : pcm.samples)
        loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0)
        return;
    const float gain = peak / loudest;
    for (float& s : pcm.samples)
        s *= gain;
}

void fadeEdges(Pcm& pcm, double seconds) {
    const auto n =
        std::min<size_t>(size_t(std::lround(seconds * pcm.rate)), pcm.samples.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        const float gain = float(i) / float(n);
        pcm.samples[i] *= gain;
        pcm.samples[pcm.samples.size() - 1 - i] *= gain;
    }
}

} // namespace soundgen

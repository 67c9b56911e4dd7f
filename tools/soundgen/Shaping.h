#pragma once

#include "Wave.h"

namespace soundgen {

// Cuts the silence a synthesizer leaves before and after speech, keeping a short lead
// and tail so no sound starts or ends abruptly: every key echo then starts at once.
void trimSilence(Pcm& pcm, float threshold = 0.01f, double lead = 0.008, double tail = 0.03);

// Scales so the loudest sample reaches `peak`, so all files play at one loudness.
void normalizePeak(Pcm& pcm, float peak = 0.89f);

// Ramps the first and last `seconds` in and out, so a clip never clicks.
void fadeEdges(Pcm& pcm, double seconds = 0.004);

} // namespace soundgen

#pragma once

#include "WavWriter.h"

#include <string>
#include <vector>

namespace xinjing::sounds {

struct SoundEffect {
    std::string fileName;  // e.g. "click1.wav"
    AudioBuffer audio;     // mono
};

// The interface sounds: click1, menu1, menu2, close and ok, each mono,
// starting and ending in silence, with its peak at peakDbfs.
std::vector<SoundEffect> renderSoundEffects(int sampleRate = 44100, double peakDbfs = -6.0);

}  // namespace xinjing::sounds

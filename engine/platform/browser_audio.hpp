// Browsers start a page's sound suspended until the player first touches, clicks or types.
#pragma once

namespace engine::platform {

/// From the next gesture that the browser counts as the player's own (a touch ending, a click, a
/// key), resumes the audio the OpenAL device plays through; the listeners go once it runs.
void ResumeAudioOnFirstGesture();

}  // namespace engine::platform

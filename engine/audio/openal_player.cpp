// The OpenAL device player: device and context lifetime, the voice pool, the per-clip buffer cache.
#include "engine/audio/openal_player.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_clip.hpp"

namespace engine::audio {
namespace {

// alGetError returns the recorded error and clears it. Callers empty it before their own AL calls,
// so that an older fault is not blamed on them.
void ThrowOnAlError(const char* what) {
  const ALenum error = alGetError();
  if (error == AL_NO_ERROR) return;
  const ALchar* text = alGetString(error);
  throw std::runtime_error(std::string(what) + ": OpenAL error " + (text != nullptr ? text : "unknown"));
}

}  // namespace

// Owns the device, context, sources and buffers. Open fills it step by step, and the destructor
// copes with any stage reached, so a throw halfway through releases what was already made.
struct OpenAlPlayer::State {
  struct Voice {
    ALuint source = 0;
    std::uint64_t startedAt = 0;  // order of the last play on this source; 0 = never played
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string deviceName;
  std::vector<Voice> voices;
  // Keyed by AudioClip::id, so copies of a clip share one buffer.
  std::unordered_map<std::uint64_t, ALuint> buffers;
  std::uint64_t plays = 0;

  // The order matters: a buffer still attached to a source cannot be deleted, so sources go first.
  // The context must stop being current before it is destroyed, and the device closes last.
  // Without a context there can be no sources or buffers to release.
  ~State() {
    if (context != nullptr) {
      MakeCurrent();
      for (const Voice& v : voices) {
        alSourceStop(v.source);
        alDeleteSources(1, &v.source);
      }
      for (const auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device != nullptr) alcCloseDevice(device);
  }

  // The current context is process-wide: another player (a test's) may have taken it.
  void MakeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  bool IsPlaying(const Voice& v) const {
    // Preset so that a query that fails to write a state counts the source as idle.
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  // Prefers the first source that is not playing, otherwise the one with the smallest startedAt:
  // with 16 sources busy on plays 1 to 16, play 17 takes over the source of play 1. The pool must
  // not be empty, which Open ensures.
  Voice& TakeVoice() {
    for (Voice& v : voices)
      if (!IsPlaying(v)) return v;
    return *std::min_element(voices.begin(), voices.end(),
                             [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
  }

  ALuint BufferFor(const AudioClip& clip) {
    if (const auto it = buffers.find(clip.id()); it != buffers.end()) return it->second;
    const std::size_t bytes = clip.samples().size_bytes();
    // ALsizei is a signed type, so the size is checked before the cast below can turn it into a
    // wrong or negative length.
    if (bytes > static_cast<std::size_t>(std::numeric_limits<ALsizei>::max()))
      throw std::runtime_error("clip too large for OpenAL");
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    ThrowOnAlError("creating a buffer");
    // The buffer enters the cache only after a good upload. On failure it is deleted here, since
    // the destructor knows only cached buffers.
    try {
      alBufferData(buffer, clip.channelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, clip.samples().data(),
                   static_cast<ALsizei>(bytes), clip.sampleRate());
      ThrowOnAlError("uploading samples");
    } catch (...) {
      alDeleteBuffers(1, &buffer);
      throw;
    }
    buffers.emplace(clip.id(), buffer);
    return buffer;
  }
};

std::unique_ptr<OpenAlPlayer> OpenAlPlayer::Open(std::string_view deviceName) {
  auto state = std::make_unique<State>();
  const std::string requested(deviceName);
  // A null name asks OpenAL for its default device.
  state->device = alcOpenDevice(requested.empty() ? nullptr : requested.c_str());
  if (state->device == nullptr)
    throw std::runtime_error(requested.empty() ? "cannot open the default audio device"
                                               : "cannot open audio device \"" + requested + "\"");
  const ALCchar* opened = alcGetString(state->device, ALC_DEVICE_SPECIFIER);
  state->deviceName = opened != nullptr ? opened : requested;

  state->context = alcCreateContext(state->device, nullptr);
  if (state->context == nullptr)
    throw std::runtime_error("cannot create an audio context on \"" + state->deviceName + "\"");
  state->MakeCurrent();
  // Empties the error state so that the loop's first check sees only its own alGenSources call.
  alGetError();

  for (int i = 0; i < kMaxVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // Running out of sources is not fatal: the pool keeps the size it has reached. Reading the
    // error also clears it, so the check after the loop does not report it.
    if (alGetError() != AL_NO_ERROR) break;
    // Non-positional: the listener sits on the source, so no distance model or panning applies.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    state->voices.push_back(State::Voice{source, 0});
  }
  ThrowOnAlError("setting up sources");
  if (state->voices.empty()) throw std::runtime_error("no audio source available on \"" + state->deviceName + "\"");
  return std::unique_ptr<OpenAlPlayer>(new OpenAlPlayer(std::move(state)));
}

OpenAlPlayer::OpenAlPlayer(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defined here because destroying the unique_ptr needs the complete State type, which the header
// only declares.
OpenAlPlayer::~OpenAlPlayer() = default;

const std::string& OpenAlPlayer::deviceName() const { return state_->deviceName; }

int OpenAlPlayer::voiceCount() const { return static_cast<int>(state_->voices.size()); }

int OpenAlPlayer::PlayingCount() const {
  // Source queries act on the current context, so it is selected even for this read.
  state_->MakeCurrent();
  return static_cast<int>(std::count_if(state_->voices.begin(), state_->voices.end(),
                                        [this](const State::Voice& v) { return state_->IsPlaying(v); }));
}

std::size_t OpenAlPlayer::cachedClipCount() const { return state_->buffers.size(); }

void OpenAlPlayer::Play(const AudioClip& clip, float volumeScale, float pitch) {
  state_->MakeCurrent();
  alGetError();
  // Fetched before a voice is chosen, so a clip that fails to upload cuts off no sound that is
  // still playing.
  const ALuint buffer = state_->BufferFor(clip);
  State::Voice& voice = state_->TakeVoice();
  // A source takes a new buffer only when stopped; stopping an idle one is harmless.
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice.source, AL_PITCH, pitch);
  alSourcef(voice.source, AL_GAIN, volumeScale);
  alSourcePlay(voice.source);
  // Counting before storing makes the first play 1 and keeps 0 for sources never used. TakeVoice
  // compares these numbers to find the oldest.
  voice.startedAt = ++state_->plays;
  // The exception ends in PlayOneShot, which logs it.
  ThrowOnAlError("starting a one-shot");
}

void OpenAlPlayer::ApplyMasterVolume(float volume) {
  state_->MakeCurrent();
  alGetError();
  // OpenAL multiplies listener gain into every source's own gain, so sounds already playing change
  // too.
  alListenerf(AL_GAIN, volume);
  ThrowOnAlError("setting the listener gain");
}

}  // namespace engine::audio

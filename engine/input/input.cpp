/*
 * Feeding only writes to pending_ and rawHeld_; BeginFrame turns that into the frame's values and
 * merges its edges into fixed_, which gathers them across frames until EndFixedStep empties it.
 */
#include "engine/input/input.hpp"

namespace engine {

void Input::FeedPointerDown(Vec2 p) {
  // A second down while already held makes no new edge.
  if (!rawHeld_) pending_.pressed = true;
  rawHeld_ = true;
  pending_.heldAtEnd = true;
  pending_.position = p;
  pending_.moved = true;
}

void Input::FeedPointerUp(Vec2 p) {
  if (rawHeld_) pending_.released = true;
  rawHeld_ = false;
  pending_.heldAtEnd = false;
  pending_.position = p;
  pending_.moved = true;
}

void Input::FeedPointerMove(Vec2 p) {
  pending_.position = p;
  pending_.moved = true;
}

void Input::FeedKeyDown(Key key) { pending_.keyEvents.emplace_back(key, true); }
void Input::FeedKeyUp(Key key) { pending_.keyEvents.emplace_back(key, false); }
void Input::FeedText(const std::string& utf8) { pending_.text += utf8; }

void Input::BeginFrame() {
  down_ = pending_.pressed;
  up_ = pending_.released;
  // A press and a release inside one frame keep both edges and read as not held.
  held_ = pending_.pressed && pending_.released ? false : rawHeld_;
  if (pending_.moved) position_ = pending_.position;

  keysDown_.clear();
  for (const auto& [k, down] : pending_.keyEvents) {
    if (!down) {
      keysHeld_.erase(k);
      continue;
    }
    // Key repeat on a held key adds no press; up then down does, because the up erased it first.
    if (!keysHeld_.contains(k)) keysDown_.insert(k);
    keysHeld_.insert(k);
  }
  // Replaces last frame's text; the reset below makes the moved-from string empty again.
  text_ = std::move(pending_.text);
  pending_ = Pending{};
  pending_.heldAtEnd = rawHeld_;
  // Merged, not assigned: a press in frame 1 survives an idle frame 2 without a fixed step.
  fixed_.down = fixed_.down || down_;
  fixed_.up = fixed_.up || up_;
  fixed_.keysDown.insert(keysDown_.begin(), keysDown_.end());
}

void Input::EndFixedStep() {
  inFixedStep_ = false;
  fixed_ = Unseen{};
}

}  // namespace engine

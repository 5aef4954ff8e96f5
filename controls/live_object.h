#pragma once

namespace controls {

// A member of every object that the library hands out, so that it knows whether any is left.
class LiveObject {
 public:
  LiveObject() { ++count_; }
  ~LiveObject() { --count_; }
  LiveObject(const LiveObject&) = delete;
  LiveObject& operator=(const LiveObject&) = delete;

  static bool AnyAlive() { return count_ > 0; }

 private:
  static inline int count_ = 0;
};

}  // namespace controls

#pragma once
// The one game clock. Game time is unscaled time stretched by the time scale; waits, physics
// steps and animation all run on it. The engine advances it once per frame.

namespace engine {

class Time {
 public:
  static float deltaTime() { return delta_; }
  static float unscaledDeltaTime() { return unscaledDelta_; }
  static double time() { return time_; }
  static double unscaledTime() { return unscaledTime_; }
  static float timeScale() { return scale_; }
  static void setTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
  static float fixedDeltaTime() { return kFixedDeltaTime; }
  static long frameCount() { return frames_; }

  static constexpr float kFixedDeltaTime = 0.02f;  // 50 physics steps a second

  // Engine only.
  static void advance(float unscaledDelta);
  static void reset();

 private:
  static inline float delta_ = 0.0f;
  static inline float unscaledDelta_ = 0.0f;
  static inline double time_ = 0.0;
  static inline double unscaledTime_ = 0.0;
  static inline float scale_ = 1.0f;
  static inline long frames_ = 0;
};

}  // namespace engine

#pragma once
// Animation data files (JSON): controllers, skeletal clips and property clips; the format is in
// docs/animation-data.md. Every error is an AnimationError naming the file and the field at
// fault. Loaded files are kept, so a scene built twice parses each file once. Main thread only.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Animation.h"
#include "engine/ClipPlayer.h"

namespace engine {

class AnimationAssets {
 public:
  // The cache the scenes share.
  static AnimationAssets& shared();

  // A state's "clip" may name a skeletal clip file in the controller's folder; those load (and
  // stay cached) through loadSkeletalClip.
  std::shared_ptr<const AnimatorController> loadController(const std::filesystem::path& path);
  std::shared_ptr<const SkeletalClip> loadSkeletalClip(const std::filesystem::path& path);
  std::shared_ptr<const PropertyClip> loadPropertyClip(const std::filesystem::path& path);

  // From text, uncached. `source` names the document in errors; a controller's clip file names
  // resolve beside it.
  std::shared_ptr<const AnimatorController> controllerFromJson(std::string_view document,
                                                               const std::filesystem::path& source);
  static std::shared_ptr<const SkeletalClip> skeletalClipFromJson(std::string_view document,
                                                                  std::string_view source);
  static std::shared_ptr<const PropertyClip> propertyClipFromJson(std::string_view document,
                                                                  std::string_view source);

  void clear();

 private:
  template <class T>
  using Cache = std::map<std::string, std::shared_ptr<const T>, std::less<>>;
  Cache<AnimatorController> controllers_;
  Cache<SkeletalClip> skeletalClips_;
  Cache<PropertyClip> propertyClips_;
};

}  // namespace engine

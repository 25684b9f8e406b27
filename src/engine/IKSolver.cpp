#include "engine/IKSolver.h"

#include <algorithm>

namespace engine {
namespace {

// A direction at right angles to `dir` towards the current elbow, so the arm keeps bending the
// way it already bends; a straight arm falls back to a fixed world axis.
Vec3 bendDirection(const TwoBoneChain& chain, Vec3 dir) {
  const Vec3 toElbow = chain.mid - chain.root;
  Vec3 side = toElbow - dir * dot(toElbow, dir);
  if (length(side) > 1e-4f * length(toElbow)) return normalized(side);
  side = cross(dir, Vec3::forward());
  if (length(side) < 1e-4f) side = cross(dir, Vec3::up());
  return normalized(cross(side, dir));
}

}  // namespace

TwoBoneSolution solveTwoBone(const TwoBoneChain& chain, Vec3 target) {
  const float upperLength = distance(chain.root, chain.mid);
  const float lowerLength = distance(chain.mid, chain.end);
  const Vec3 toTarget = target - chain.root;
  if (upperLength < 1e-6f || lowerLength < 1e-6f || length(toTarget) < 1e-6f) {
    return {chain.rootRotation, chain.midRotation};
  }
  const Vec3 dir = normalized(toTarget);
  const float reach =
      std::clamp(length(toTarget), std::abs(upperLength - lowerLength) + 1e-5f, upperLength + lowerLength);

  // Law of cosines: the shoulder's angle between the target line and the upper bone.
  const float cosShoulder = std::clamp(
      (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.0f * upperLength * reach),
      -1.0f, 1.0f);
  const float sinShoulder = std::sqrt(1.0f - cosShoulder * cosShoulder);
  const Vec3 elbow = chain.root + (dir * cosShoulder + bendDirection(chain, dir) * sinShoulder) * upperLength;

  const Quat upperTurn = Quat::fromTo(chain.mid - chain.root, elbow - chain.root);
  const Vec3 carriedEnd = chain.root + upperTurn * (chain.end - chain.root);
  const Vec3 reachedEnd = chain.root + dir * reach;
  const Quat lowerTurn = Quat::fromTo(carriedEnd - elbow, reachedEnd - elbow);
  return {normalized(upperTurn * chain.rootRotation), normalized(lowerTurn * upperTurn * chain.midRotation)};
}

}  // namespace engine

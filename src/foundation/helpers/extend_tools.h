#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/tables/local_bean.h"

namespace engine {
class Animator;
struct Clip;
class Material;
}  // namespace engine

namespace game {

class TweenAlpha;
class TweenPosition;

/// Shortcuts for trigger tweens, clips, texture coordinates, lists and colours.
struct ExtendTools {
    /// Plays a node's tween forward or backward, with `mCallBack` as its only finish callback. A
    /// missing node or tween is ignored.
    using TweenPlay = void(engine::Node* mTarget, bool mDirection, engine::Action mCallBack,
                           bool mReset);
    static TweenPlay TweenPosPlay, TweenRotPlay, TweenScalePlay, TweenAlphaPlay, TweenColorPlay;
    /// These play every tween of their kind on the node; the first gets the callback.
    static TweenPlay TweensPosPlay, TweensScalePlay, TweensAlphaPlay;

    /// Plays from the start, between two points of the world.
    static void TweenFromPlayTo(TweenPosition* tweenPos, engine::Vec3 mFrom, engine::Vec3 mTo,
                                engine::Action mCallBack = {});
    static void ToEndValue(const TweenPosition* tweenPos);
    /// Sets the first widget at or below the tween's node.
    static void ToEndValue(const TweenAlpha* tween);
    /// Copies the ends, the timing, the curve and the style.
    static void CopyAttributeFrom(TweenPosition* mTween, const TweenPosition* mFrom);

    // For every tween at or below a node.

    /// Starts them two seconds sooner, whatever `mValue` says.
    static void TweenDelayPlus(const engine::Node* mTrans, float mValue);
    static void TweenRecoveryDelay(const engine::Node* mTrans);
    static void TweenClose(const engine::Node* mTrans);

    static const engine::Clip* GetAnimationClip(const engine::Animator* mAnimator,
                                                std::string_view mClipName);
    static bool HasAnimationClip(const engine::Animator* mAnimator, std::string_view mClipName) {
        return GetAnimationClip(mAnimator, mClipName) != nullptr;
    }

    using Uvs = std::vector<engine::Vec2>;
    /// Shifts the material's texture to swatch 0 or 1; any other number shifts it back.
    static void MoveUV(engine::Material& mMat, int mID);
    /// Sets a mesh's coordinates to `mUvs`, or to their own for none, `mJumpColor` columns of a
    /// 16-column palette further right.
    static void MoveUV(Uvs& mMesh, int mJumpColor, const Uvs* mUvs = nullptr);
    static void MoveUVHandle(Uvs& mMesh, const Uvs* mUvs = nullptr);
    static void MoveUVDefault(Uvs& mMesh, const Uvs* mUvs = nullptr) { MoveUV(mMesh, 0, mUvs); }

    static void SetObjActive(engine::Node& mObj, bool mActive);
    /// Puts a node at its parent's origin, unturned and at scale 1.
    static void Reset(engine::Node& trans);

    /// The index picked by exactly these weights; 0 when they are all 0. Weights whose sum is
    /// negative or beyond an int are logged, and give 0.
    static int ListIntRandIndexForWeight(const std::vector<int>& mFromList);
    /// The time of day eight hours ahead of UTC.
    static DateTime MillisecondsToDateTime(std::int64_t milliseconds);
    /// "RRGGBBAA".
    static std::string ColorToHex(engine::Color color);

    // These throw `std::invalid_argument` for text that does not parse.
    static engine::Color HexToColor(std::string_view hex);
    static std::string UnBase64String(std::string_view value);
    static std::vector<int> ListStringToInt(const std::vector<std::string>& mFromList);
    static std::vector<int> ListStringToInt(std::string_view mFromField, char mSplit);
    static std::vector<float> ListStringToFloat(std::string_view mFromField, char mSplit);
};

}  // namespace game

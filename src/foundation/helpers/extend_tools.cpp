/*
 * Plays and retimes the tweens on nodes, shifts texture coordinates, picks by weight, and converts
 * colours, times and lists of numbers. The `Tween...Play` functions differ only in tween type and
 * go through `PlayFirst` or `PlayAll` to `Play`, which replaces the finish callbacks before it
 * starts the tween. `TweenDelayPlus` attaches a `TweenDelay` to each tween, and
 * `TweenRecoveryDelay` later works on those components. The text parsers share `Parsed`, which
 * turns a failed parse into an exception.
 */
#include "foundation/helpers/extend_tools.h"

#include <fmt/format.h>

#include <limits>
#include <numeric>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/graphics/material.h"
#include "engine/storage/cipher.h"
#include "engine/support/log.h"
#include "engine/support/text.h"
#include "engine/support/utf8.h"
#include "engine/widgets/widget.h"
#include "foundation/helpers/my_utils.h"
#include "ui/tweens/tween_triggers.h"
#include "ui/tweens/tween_variants.h"

namespace game {
namespace {

using engine::Action;
using engine::Node;

constexpr float kDelayShift = -2;
constexpr float kSwatch = 5.f / 256;
constexpr float kPaletteColumn = 1.f / 16;
constexpr int kHandleColumn = 7;
// Eight hours of 3,600,000 milliseconds each, in ticks.
constexpr std::int64_t kZoneTicks = 8 * 3'600'000 * DateTime::kTicksPerMillisecond;

// Callbacks from an earlier play are dropped even when `onFinished` is empty, so they do not run
// for this one.
void Play(UITweener& tween, bool forward, Action onFinished, bool reset) {
    tween.onFinished.clear();
    if (onFinished) tween.onFinished.push_back(std::move(onFinished));
    if (reset) tween.ResetToBeginning();
    tween.Play(forward);
}

template <class Tween>
void PlayFirst(const Node* target, bool forward, Action onFinished, bool reset) {
    if (Tween* tween = target ? target->Get<Tween>() : nullptr) {
        Play(*tween, forward, std::move(onFinished), reset);
    }
}

template <class Tween>
void PlayAll(const Node* target, bool forward, Action onFinished, bool reset) {
    if (!target) return;
    for (Tween* tween : target->GetAll<Tween>()) {
        // The exchange hands the callback to the first tween and leaves an empty one for the rest.
        // It therefore runs for the first tween's finish, which need not be the last to come.
        Play(*tween, forward, std::exchange(onFinished, {}), reset);
    }
}

template <class T>
std::vector<T*> AllBelow(const Node* root) {
    return root ? root->GetAllInChildren<T>() : std::vector<T*>();
}

/// A node with several tweens has one for each.
TweenDelay& DelayShiftOf(UITweener& tween) {
    for (TweenDelay* shift : tween.node().GetAll<TweenDelay>()) {
        if (shift->tween() == &tween) return *shift;
    }
    auto& shift = tween.node().Add<TweenDelay>();
    shift.InitTween(tween, kDelayShift);
    return shift;
}

template <class T>
T Parsed(std::optional<T> value, std::string_view text) {
    if (!value) throw std::invalid_argument(fmt::format("\"{}\" does not parse", text));
    return *std::move(value);
}

// The first text that fails throws, so a partly filled list is never returned.
template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& texts,
                         std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& text : texts) values.push_back(Parsed(parse(text), text));
    return values;
}

}  // namespace

void ExtendTools::TweenPosPlay(Node* target, bool forward, Action done, bool reset) {
    PlayFirst<TweenPosition>(target, forward, std::move(done), reset);
}

void ExtendTools::TweenRotPlay(Node* target, bool forward, Action done, bool reset) {
    PlayFirst<TweenRotation>(target, forward, std::move(done), reset);
}

void ExtendTools::TweenScalePlay(Node* target, bool forward, Action done, bool reset) {
    PlayFirst<TweenScale>(target, forward, std::move(done), reset);
}

void ExtendTools::TweenAlphaPlay(Node* target, bool forward, Action done, bool reset) {
    PlayFirst<TweenAlpha>(target, forward, std::move(done), reset);
}

void ExtendTools::TweenColorPlay(Node* target, bool forward, Action done, bool reset) {
    PlayFirst<TweenColor>(target, forward, std::move(done), reset);
}

void ExtendTools::TweensPosPlay(Node* target, bool forward, Action done, bool reset) {
    PlayAll<TweenPosition>(target, forward, std::move(done), reset);
}

void ExtendTools::TweensScalePlay(Node* target, bool forward, Action done, bool reset) {
    PlayAll<TweenScale>(target, forward, std::move(done), reset);
}

void ExtendTools::TweensAlphaPlay(Node* target, bool forward, Action done, bool reset) {
    PlayAll<TweenAlpha>(target, forward, std::move(done), reset);
}

void ExtendTools::TweenFromPlayTo(TweenPosition* tweenPos, engine::Vec3 mFrom, engine::Vec3 mTo,
                                  Action mCallBack) {
    if (!tweenPos) return;
    const Node* parent = tweenPos->node().parent();
    // The ends of a position tween are local to the parent, so world points are converted here,
    // once. If the parent moves during the play, the path moves with it. Without a parent, local
    // and world space are the same.
    tweenPos->from = parent ? parent->ToLocal(mFrom) : mFrom;
    tweenPos->to = parent ? parent->ToLocal(mTo) : mTo;
    Play(*tweenPos, true, std::move(mCallBack), true);
}

// Moves the node straight to the end of its path; the tween itself is neither played nor stopped.
void ExtendTools::ToEndValue(const TweenPosition* tweenPos) {
    if (tweenPos) tweenPos->node().SetLocalPosition(tweenPos->to);
}

void ExtendTools::ToEndValue(const TweenAlpha* tween) {
    if (auto* widget = tween ? tween->node().GetInChildren<engine::Widget>() : nullptr) {
        widget->alpha = tween->to;
    }
}

void ExtendTools::CopyAttributeFrom(TweenPosition* mTween, const TweenPosition* mFrom) {
    if (!mTween || !mFrom) return;
    mTween->from = mFrom->from;
    mTween->to = mFrom->to;
    mTween->delay = mFrom->delay;
    mTween->duration = mFrom->duration;
    mTween->animationCurve = mFrom->animationCurve;
    mTween->style = mFrom->style;
}

// The tweens are collected into a list before the loop, so adding `TweenDelay` components on the
// way does not disturb the walk.
void ExtendTools::TweenDelayPlus(const Node* mTrans, float /*mValue*/) {
    for (UITweener* tween : AllBelow<UITweener>(mTrans)) DelayShiftOf(*tween).ChangeDelay();
}

void ExtendTools::TweenRecoveryDelay(const Node* mTrans) {
    for (TweenDelay* shift : AllBelow<TweenDelay>(mTrans)) shift->RecoveryDelay();
}

// Only disables the tweens: their values are not reset and their finish callbacks stay in place.
void ExtendTools::TweenClose(const Node* mTrans) {
    for (UITweener* tween : AllBelow<UITweener>(mTrans)) tween->SetEnabled(false);
}

// A missing animator, a missing controller and an unknown clip all give null, which is what
// `HasAnimationClip` tests for.
const engine::Clip* ExtendTools::GetAnimationClip(const engine::Animator* mAnimator,
                                                  std::string_view mClipName) {
    const auto* controller = mAnimator ? mAnimator->controller() : nullptr;
    return controller ? controller->FindClip(mClipName) : nullptr;
}

void ExtendTools::MoveUV(engine::Material& mMat, int mID) {
    // 0 gives the offset (0, 5/256), 1 gives (5/256, 5/256) and other numbers give (0, 0). The
    // offset is assigned, not added, so repeated calls do not drift.
    mMat.textureOffset = {mID == 1 ? kSwatch : 0, mID == 0 || mID == 1 ? kSwatch : 0};
}

void ExtendTools::MoveUV(Uvs& mMesh, int mJumpColor, const Uvs* mUvs) {
    // Starting from `mUvs` makes the shift repeatable. Without it the shifts add up: two calls
    // with 3 columns move the mesh by 6/16.
    if (mUvs) mMesh = *mUvs;
    for (engine::Vec2& uv : mMesh) uv.x += static_cast<float>(mJumpColor) * kPaletteColumn;
}

void ExtendTools::MoveUVHandle(Uvs& mMesh, const Uvs* mUvs) { MoveUV(mMesh, kHandleColumn, mUvs); }

void ExtendTools::SetObjActive(Node& mObj, bool mActive) {
    // `SetActive` is called only for a real change of the node's own flag; the state of its
    // parents plays no part.
    if (mObj.activeSelf() != mActive) mObj.SetActive(mActive);
}

void ExtendTools::Reset(Node& trans) {
    trans.SetLocalPosition({});
    trans.SetLocalRotation({});
    trans.SetLocalScale(engine::Vec3(1));
}

int ExtendTools::ListIntRandIndexForWeight(const std::vector<int>& mFromList) {
    const std::int64_t total = std::reduce(mFromList.begin(), mFromList.end(), std::int64_t{0});
    // The draw below takes an int, so the total has to fit one.
    if (total < 0 || total > std::numeric_limits<int>::max()) {
        engine::LogError("[zr] the weights [{}] have no usable total", fmt::join(mFromList, ","));
        return 0;
    }
    // Draws from 0 to total - 1 and takes off one weight after another until the rest is negative.
    // With weights 2, 3, 5 and a draw of 4 the rest goes 2, -1, so index 1 wins, as it does for
    // draws 2 to 4. A weight of 0 cannot win.
    std::int64_t rest = MyUtils::GetRandomNum(0, static_cast<int>(total));
    for (int index = 0; index < std::ssize(mFromList); ++index) {
        if ((rest -= mFromList[index]) < 0) return index;
    }
    // Reached when the list is empty or its weights are all 0, because the rest then stays at 0.
    return 0;
}

// The offset is fixed and becomes part of the ticks: 0 milliseconds gives 08:00 on 1 January 1970.
// Comparing the result with a UTC time would be eight hours out.
DateTime ExtendTools::MillisecondsToDateTime(std::int64_t milliseconds) {
    return {DateTime::FromUnixMilliseconds(milliseconds).ticks + kZoneTicks};
}

std::string ExtendTools::ColorToHex(engine::Color color) {
    std::string hex;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping keeps each channel to two digits: 0.2 becomes 51 and "33", while 1.5 counts as
        // 1 and gives "FF".
        hex += fmt::format("{:02X}", engine::RoundToInt(engine::Clamp01(channel) * 255));
    }
    return hex;
}

engine::Color ExtendTools::HexToColor(std::string_view hex) {
    constexpr std::size_t kDigits = 8;
    // Takes the form that `ColorToHex` writes, eight digits without "#". The length is checked
    // first, so that shorter forms `ParseColor` may know are refused; "#RRGGBBAA" has nine
    // characters and throws.
    return Parsed(
        hex.size() == kDigits ? engine::ParseColor(fmt::format("#{}", hex)) : std::nullopt, hex);
}

std::string ExtendTools::UnBase64String(std::string_view value) {
    // Only the Base64 step can fail as a parse; the decoded bytes then go through `RepairUtf8`
    // instead of being refused.
    return engine::RepairUtf8(Parsed(engine::FromBase64(value), value));
}

std::vector<int> ExtendTools::ListStringToInt(const std::vector<std::string>& mFromList) {
    return ParseEach(mFromList, engine::ParseInt);
}

std::vector<int> ExtendTools::ListStringToInt(std::string_view mFromField, char mSplit) {
    return ListStringToInt(engine::Split(mFromField, mSplit));
}

std::vector<float> ExtendTools::ListStringToFloat(std::string_view mFromField, char mSplit) {
    return ParseEach(engine::Split(mFromField, mSplit), engine::ParseFloat);
}

}  // namespace game

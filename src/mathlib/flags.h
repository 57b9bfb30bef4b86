#pragma once

#include <string>

namespace game::MathUtils {

/// A truth value with a second flag that marks it as special: what `Tri` and `Quad` read alike.
class FlagPair {
public:
    enum Code { kFalse, kTrue, kSpecialTrue, kSpecialFalse };

    bool boolean = false;
    bool special = false;

    bool Value() const { return boolean; }
    bool Boolean() const { return boolean; }
    bool IsTrue() const { return boolean; }
    bool IsFalse() const { return !boolean; }
    bool Special() const { return special; }
    bool IsNormal() const { return !special; }
    bool IsNormalTrue() const { return boolean && !special; }

    void SetIsNormalTrue(bool on) { Set(on, !on); }
    void SetIsSpecialTrue(bool on) { Set(on, on); }

protected:
    FlagPair() = default;
    FlagPair(bool isTrue, bool isSpecial) : boolean(isTrue), special(isSpecial) {}
    /// A negative code is True, and one above `highest` is False.
    FlagPair(int code, Code highest)
        : FlagPair(code != kFalse && code <= kSpecialTrue,
                   code >= kSpecialTrue && code <= highest) {}

    void Set(bool isTrue, bool isSpecial) { *this = {isTrue, isSpecial}; }
    std::string TruthText() const { return boolean ? "True" : "False"; }
};

/// False, True or Special. Every setter writes both flags.
class Tri final : public FlagPair {
public:
    Tri() = default;
    explicit Tri(bool isTrue, bool isSpecial = false) : FlagPair(isTrue, isSpecial) {}
    explicit Tri(int code) : FlagPair(code, kSpecialTrue) {}

    bool IsSpecialTrue() const { return special; }
    bool IsNotSpecialTrue() const { return !special; }
    bool IsNotNormalTrue() const { return !IsNormalTrue(); }

    void SetValue(bool on) { Set(on, false); }
    void SetBoolean(bool on) { SetValue(on); }
    void SetIsTrue(bool on) { SetValue(on); }
    void SetIsFalse(bool on) { SetValue(!on); }
    void SetSpecial(bool on) { SetIsSpecialTrue(on); }
    void SetIsNormal(bool on) { SetIsSpecialTrue(!on); }  ///< Turning it on gives False.

    std::string ToString() const { return special ? "Special" : TruthText(); }
};

/// False, True, Special True or Special False. A setter that names one flag leaves the other alone.
class Quad final : public FlagPair {
public:
    Quad() = default;
    explicit Quad(bool isTrue, bool isSpecial = false) : FlagPair(isTrue, isSpecial) {}
    explicit Quad(int code) : FlagPair(code, kSpecialFalse) {}

    bool IsSpecial() const { return special; }
    bool IsNormalFalse() const { return !boolean && !special; }
    bool IsSpecialTrue() const { return boolean && special; }
    bool IsSpecialFalse() const { return !boolean && special; }
    bool HasTrue() const { return boolean || special; }
    bool HasFalse() const { return !boolean || !special; }

    void SetValue(bool on) { boolean = on; }
    void SetBoolean(bool on) { boolean = on; }
    void SetIsTrue(bool on) { boolean = on; }
    void SetIsFalse(bool on) { boolean = !on; }
    void SetSpecial(bool on) { special = on; }
    void SetIsSpecial(bool on) { special = on; }
    void SetIsNormal(bool on) { special = !on; }
    void SetIsNormalFalse(bool on) { Set(!on, !on); }
    void SetIsSpecialFalse(bool on) { Set(!on, on); }

    std::string ToString() const { return special ? "Special " + TruthText() : TruthText(); }
};

}  // namespace game::MathUtils

/*
 * Checks the small value types: int tuples with and without nulls, wide vectors, and flags with
 * three or four states. The tuples are mostly compared through their printed text, which also
 * shows which components were dropped or left null. The flag tests first build states from codes
 * and then change them through setters.
 */
#include "mathlib/cases.h"
#include "mathlib/flags.h"
#include "mathlib/int_tuples.h"
#include "mathlib/wide_vectors.h"

namespace game::MathUtils {
namespace {

TEST(IntTuples, ConvertAndPrint) {
    // Floats enter by the Floored rule, so -3 becomes -4, and surplus components are dropped.
    // Missing ones become 0 in a plain tuple and NULL in a nullable one.
    ExpectRows<std::string>({
        {IntPair(engine::Vec3(2.7f, -3, 9)).ToString(), "2, -4"},
        {IntPair::One.ToString(), "1, 1"},
        {IntTrio(std::array{7, 8, 9, 10}).ToString(), "7, 8, 9"},
        {IntTrio(std::array{7}).ToString(), "7, 0, 0"},
        {IntPairNullable(5).ToString(), "5, NULL"},
        {IntPairNullable().ToString(), "Null"},
        {NIntTrio(1, 2).ToString(), "1, 2, NULL"},
        {NIntTrio().ToString(), "Null"},
    });
    // 65536 times 65536 is 2 to the 32nd, which wraps to 0 before the 3 can count.
    EXPECT_EQ(IntTrio(65536, 65536, 3).Product(), 0);
    EXPECT_EQ(Vector6(2), Vector6(2, 2, 2, 2, 2, 2));
    EXPECT_EQ(Vector5(), Vector5::Zero);
}

TEST(IntTuples, CompareOnlyTheComponentsGiven) {
    const IntPair pair(3, 4);
    const IntTrio trio(2, 3, 4);
    // A half-filled nullable pair is neither null nor not null, as both answers need the two
    // components to agree. Floats are compared unrounded, so 4.5 does not equal 4.
    ExpectRows<bool>({
        {pair.Equals(3), true},
        {IntPair::Equals(pair, 3, 5), false},
        {IntPair::Equals(pair, engine::Vec3(3, 4, 9)), true},
        {pair.Equals(engine::Vec2(3, 4.5f)), false},
        {trio.Equals(2, 3), true},
        {IntTrio::Equals(trio, 2, 3, 5), false},
        {trio.Equals(engine::Vec2(2, 3)), true},
        {IntPairNullable(5).OneNull(), true},
        {IntPairNullable(5).IsNull(), false},
        {IntPairNullable(5).IsNotNull(), false},
        {NIntTrio(1, 2).HasNull(), true},
    });
}

TEST(Flags, CodesChooseStates) {
    struct Case {
        int code;
        const char *tri, *quad;
    };
    // Code 3 is Special False, a state that Tri lacks and reads as False. Codes past the table
    // read as False too, but -1 reads as True.
    for (auto [code, tri, quad] : {Case{-1, "True", "True"},
                                   {0, "False", "False"},
                                   {1, "True", "True"},
                                   {2, "Special", "Special True"},
                                   {3, "False", "Special False"},
                                   {4, "False", "False"}}) {
        EXPECT_EQ(Tri(code).ToString(), tri) << code;
        EXPECT_EQ(Quad(code).ToString(), quad) << code;
    }
}

TEST(Flags, OnlyAQuadKeepsTheFlagThatASetterDoesNotName) {
    // Takes the flags by value, so a setter changes a copy and each row starts from the state it
    // names.
    const auto after = [](auto flags, auto setter, bool on) {
        (flags.*setter)(on);
        return flags.ToString();
    };
    // Passing false to a setter that names both parts flips both: False with SetIsNormalFalse off
    // becomes Special True.
    ExpectRows<std::string>({
        {after(Tri(2), &Tri::SetValue, true), "True"},
        {after(Quad(2), &Quad::SetValue, true), "Special True"},
        {after(Tri(2), &Tri::SetIsNormal, true), "False"},
        {after(Quad(2), &Quad::SetIsNormal, true), "True"},
        {after(Quad(1), &Quad::SetIsNormalTrue, false), "Special False"},
        {after(Quad(0), &Quad::SetIsNormalFalse, false), "Special True"},
        {after(Quad(3), &Quad::SetIsSpecialFalse, false), "True"},
    });
}

}  // namespace
}  // namespace game::MathUtils

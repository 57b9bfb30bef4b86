/*
 * Checks monster and boss models on their own: that the clips asked for by name exist, that one
 * boss's knives follow its hands, and that a model switched off after death comes back at full
 * size. The fixture spawns a model by its name under Models/, and the tests then drive its
 * Animator directly instead of through a behaviour tree.
 */
#include "engine/animation/animator.h"
#include "support/game_test.h"

namespace game {
namespace {

using engine::Animator;
using engine::Node;

class Figures : public GameTest {
protected:
    static std::vector<std::string> Bosses() {
        std::vector<std::string> names;
        for (int theme = 1; theme <= 5; ++theme) {
            // Theme 1 gives Boss101, Boss102 and Boss103; five themes make fifteen names, up to
            // Boss503.
            for (int n = 1; n <= 3; ++n) names.push_back(fmt::format("Boss{}0{}", theme, n));
        }
        return names;
    }
    Node& Figure(const std::string& name) { return Spawn("use: Models/" + name); }
};

// An animator ignores a state that it lacks, so nothing else would notice.
TEST_F(Figures, EveryBossHasTheStatesThatItsTasksAskFor) {
    for (const std::string& name : Bosses()) {
        const Animator& animator = *Figure(name).Get<Animator>();
        for (const char* state : {"enter_run", "rest", "anger", "bossbellow", "RotatingKnife",
                                  "xl-ready", "xl-ready2", "charge1-3", "charge2-3", "charge2-4",
                                  "shache", "attack", "attack1", "attack2", "attack3", "attack4"}) {
            EXPECT_TRUE(animator.controller()->FindClip(state)) << name << ": " << state;
        }
    }
}

TEST_F(Figures, ABossKnifeStaysInItsHand) {
    Node& boss = Figure("Boss101");
    boss.Get<Animator>()->Play("attack3");
    Step(10);
    for (const auto& [knife, hand] : {std::pair{"pCube6", "handL"}, {"pCube5", "handR"}}) {
        EXPECT_THAT(boss.Find(knife)->FindDeep("missile")->position(),
                    IsNear(boss.FindDeep(hand)->position()));
    }
}

TEST_F(Figures, EveryMonsterIsGoneSoonAfterDeathAndComesBackWholeFromThePool) {
    for (const char* name : {"Bandit", "Coyote", "Rustler", "Cactus", "Dynamiter", "Armadillo",
                             "Rattler", "Boar", "Vulture", "Spook", "Boss501"}) {
        SCOPED_TRACE(name);
        Node& model = Figure(name);
        Animator& animator = *model.Get<Animator>();
        const Node& figure = *model.FindDeep("figure");
        // Taken before the death, so that a scale left over from it shows in the comparison after
        // the model is switched on again.
        const engine::Vec3 size = figure.scale();

        animator.Play("attack");
        animator.SetInteger("state", 3);
        RunFor(3);
        EXPECT_FALSE(figure.active());

        model.SetActive(false);
        // Set while the model is off, so the first step after it wakes must already reach "walk".
        animator.SetInteger("state", 1);
        model.SetActive(true);
        Step();
        EXPECT_EQ(animator.state(), "walk");
        EXPECT_TRUE(figure.active());
        EXPECT_THAT(figure.scale(), IsNear(size));
        // The animator and figure references point into this model and must not be used after
        // this.
        engine::DestroyNow(&model);
    }
}

}  // namespace
}  // namespace game

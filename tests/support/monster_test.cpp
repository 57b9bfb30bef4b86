/*
 * Prepares a small set of tables and a run on bare ground, then offers helpers to place monsters,
 * give them behavior trees, fire bullets and count the results. Trees are written as YAML files
 * and loaded through the normal asset path. `Begin` wraps a tree so that its result lands in the
 * variable `outcome`, which `Outcome` reads and `Perform` waits for.
 */
#include "support/monster_test.h"

#include "combat/bullets/bullet_factory.h"
#include "engine/behavior/behavior_tree.h"

using namespace game;

namespace {

/// Holds the tree's variable `outcome`, since a variable exists only where a task uses it.
class Report final : public engine::Task {
public:
    void Describe(engine::Fields& field) override { field("outcome", outcome); }

private:
    // Running without end holds the tree at this task, so the tested root is not started again and
    // `outcome` keeps its value.
    engine::Status Tick() override { return engine::Status::Running; }

    engine::Shared<std::string> outcome;
};

}  // namespace

void MonsterTest::SetUp() {
    // Makes the world first, since `Register` adds to its catalog; the tables follow before the
    // run reads them.
    RunTest::SetUp();
    Register<Report>();
    // Roles 90, 91 and 101 share attribute row 90. Role 91 differs in `bornUnattack` and has no
    // skills; 101 is the boss, with weapon 91.
    WriteTable("Role_RoleData",
               "ID\tType\tAttributeId\tPrefabPath\tWeaponId\tfireDelay\tWalkYRange\tbornUnattack\t"
               "SkillSpeed\tInitSkillIds\n"
               "1\t1\t1\tPrefabs/GameObj/Player\t1\t0\t0,1\t1\n"
               "90\t2\t90\tPrefabs/Enemy/Bandit\t90\t0.5\t0.7,0.8\t1\t1\t90,91\n"
               "91\t2\t90\tPrefabs/Enemy/Bandit\t90\t0.5\t0.7,0.8\t0\n"
               "101\t3\t90\tPrefabs/Boss/Boss101\t91\t0.5\t0.7,0.8\t1\t1\t90,91\n");
    WriteTable("Attribute_AttributeData",
               "ID\tHp\tMaxHp\tAttack\tAttackDistance\tMoveSpeed\n"
               "1\t600\t600\t20\t20\t9\n"
               "90\t100\t100\t30\t10\t4\n");
    WriteTable(
        "Weapon_WeaponData",
        "ID\tBulletPath\tWeaponRelativePaths\tShotPortRelativePath\tAttackSpeed\tBulletSpeed\t"
        "BulletCountPreColumn\tColumnCountPerShotPort\tShotPortCount\n"
        "1\tPrefabs/Bullet/bullet\tgunM\tmuzzle\t0.5\t20\t1\t1\t1\n"
        "90\tPrefabs/Bullet/EnemyBall\tpoint_Fire\tmuzzle\t0.5\t2\t1\t1\t1\n"
        "91\tPrefabs/Bullet/BossKnife\tpoint_Fire\tmuzzle\t0.5\t2\t1\t1\t1\n");
    WriteTable("Skill_SkillData",
               "ID\tType\tChangeAttributeName\tChangeAttributeValue\n"
               "90\t2\tLifeCount\t1\n"
               "91\t2\tLifeCount\t10\n");
    // Row 4 holds text where the other rows have a pair of numbers.
    WriteTable("Role_PosData",
               "ID\tPos\tcameraCenter\n1\t-3,0\t1\n2\t3,-4\t1\n3\t1,2\t0\n4\tnowhere\t0\n");
    WriteTables();
    StartEmptyRun();
    Step();
}

OrdinaryMonster& MonsterTest::Monster(engine::Vec3 position, std::string_view root,
                                      const char* role) {
    OrdinaryMonster& monster = SpawnMonster(role, position);
    // The monster has walked in by now, so it is moved to the exact spot before it gets a tree
    // that could act on its position.
    monster.node().SetPosition(position);
    if (!root.empty()) Give(monster, fmt::format("root: {}", root));
    return monster;
}

void MonsterTest::Give(OrdinaryMonster& monster, std::string_view file) {
    // A new path for each tree keeps a later one from being taken for one already loaded.
    const std::string path = fmt::format("Trees/Test{}", ++trees);
    WriteYaml(path, file);
    monster.node().Get<engine::BehaviorTree>()->SetTree(engine::Load<engine::TreeAsset>(path));
}

void MonsterTest::Begin(OrdinaryMonster& monster, std::string_view root) {
    // The inner list sets success only if the tested root succeeds; otherwise the selector falls
    // through to the line that sets failure. `Report` then follows in either case. The root is
    // pasted into a flow list, so its YAML must fit there. Doubled braces come out of the
    // formatting as single ones.
    Give(monster, fmt::format(R"(
variables: {{outcome: running}}
root:
  - Selector:
      - [{}, {{SetVariable: {{name: outcome, value: success}}}}]
      - SetVariable: {{name: outcome, value: failure}}
  - Report: $outcome
)",
                              root));
}

std::string MonsterTest::Outcome(OrdinaryMonster& monster) {
    auto* found =
        monster.node().Get<engine::BehaviorTree>()->variables().Find<std::string>("outcome");
    return found ? *found : "no tree";
}

float MonsterTest::Perform(OrdinaryMonster& monster, std::string_view root) {
    const double start = engine::Time().now;
    Begin(monster, root);
    // Waits at most the default 10 seconds; on a timeout the test fails with the root's text, but
    // the time is still returned.
    EXPECT_TRUE(RunUntil([&] { return Outcome(monster) != "running"; })) << root;
    return static_cast<float>(engine::Time().now - start);
}

BaseBullet& MonsterTest::Shoot(OrdinaryMonster& monster, int harm, bool pierces, bool crits) {
    // Starts 0.3 short of the monster along z, so that the flight along +z meets it in the single
    // step.
    BaseBullet& bullet =
        Launch(monster.node().position() + engine::Vec3{0, 0, -0.3f}, harm, pierces, crits);
    Step();
    return bullet;
}

BaseBullet& MonsterTest::Launch(engine::Vec3 from, int harm, bool pierces, bool crits) {
    // The hero's weapon supplies the bullet; the values under test are then set over it, all
    // before `Action` sends it off.
    BaseBullet& bullet = *BulletFacory::Instance().GetBullet(*Hero().RoleInfo->WeaponInfo, nullptr);
    bullet.node().tag = "Player_bullet";
    bullet.harm = harm;
    bullet.IsPierce = pierces;
    bullet.IsCret = crits;
    bullet.speed = 20;
    bullet.direction = engine::kForward;
    bullet.srcPosition = from + engine::kUp;
    bullet.Action();
    return bullet;
}

std::vector<BaseBullet*> MonsterTest::EnemyBullets() {
    std::vector<BaseBullet*> bullets = engine::FindAll<BaseBullet>();
    std::erase_if(bullets, [](BaseBullet* each) { return each->node().tag != "Enemy_bullet"; });
    return bullets;
}

std::vector<int> MonsterTest::EnemyBulletYaws() {
    std::vector<int> yaws;
    for (const BaseBullet* bullet : EnemyBullets()) {
        // Rounded before the remainder is taken, so 359.7 becomes 360 and then 0, the same heading
        // as 0.2.
        yaws.push_back(engine::RoundToInt(engine::ToEuler(engine::Facing(bullet->direction)).y) %
                       360);
    }
    return yaws;
}

// From a full 600, an `Hp` of 570 gives 30.
int MonsterTest::HeroDamage() { return HeroAttributes().MaxHp - HeroAttributes().Hp; }

int MonsterTest::CountNodes(std::string_view name, engine::Among among) {
    int count = 0;
    for (engine::Node* root : engine::Roots()) {
        root->Visit(among, [&](const engine::Node& each) {
            // Matches the end of the name, so longer names with that ending count too. An inactive
            // node counts only under `All`.
            count += each.name.ends_with(name) && (each.active() || among == engine::Among::All);
        });
    }
    return count;
}

/*
 * Checks how YAML templates become nodes: variants that build on others, parameters, references
 * between parts, copies, and the errors for faulty files. SetUp registers a test component,
 * Gadget, and writes two shared templates, Parts/Hat and Base, where Base includes the Hat. Tests
 * write more files or spawn inline text, then look at the resulting nodes or at the loaded
 * template itself.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

// The gap before 51 makes sure that names are not matched by their position in the list.
enum class Mood { Calm, Wild, Stormy = 51 };

class Gadget final : public Component {
public:
    struct Link {
        int weight = 0;
        Ref<Node> to;

        void Describe(Fields& field) {
            field("weight", weight);
            field("to", to);
        }
    };
    int power = 0;
    Color color;
    Mood mood = Mood::Calm;
    Ref<Gadget> partner;
    Ref<Node> spawn;
    std::vector<Link> links;

    // The names given here are the keys used in YAML, and a misspelt key is reported as a fault.
    void Describe(Fields& field) override {
        field("power", power);
        field("color", color);
        field("mood", mood);
        field("partner", partner);
        field("spawn", spawn);
        field("links", links);
    }
};

class Templates : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Register<Gadget>();
        WriteYaml("Parts/Hat", R"(
            defaults: {felt: red}
            components: {Gadget: {color: $felt}})");
        // The partner and the link name nodes further down in the same template, and the Hat is
        // found although it is a grandchild.
        WriteYaml("Base", R"(
            tag: Enemy
            components:
              Gadget: {power: 1, mood: Wild, partner: Hat, links: [{weight: 2, to: head}]}
              Gadget/spare: {power: 9, enabled: false}
            children:
              - {name: head, position: [0, 2, 0], children: [{use: Parts/Hat}]}
              - {name: tail}
              - {name: gun, children: [{name: muzzle}]})");
    }
};

TEST_F(Templates, AVariantOverridesWhatItNamesAndKeepsTheRest) {
    WriteYaml("Palette", "felt: blue");
    // A child named like one in Base changes it, at reaches deeper by path, and use swaps in
    // another template, which is why gun loses its muzzle. The two twins share a name but are both
    // new and stay separate.
    Node& variant = Spawn(R"(
        use: Base
        params: Palette
        components:
          Gadget: {power: 5}
          Gadget/spare: remove
        children:
          - {name: head, scale: 2}
          - {at: head/Hat, active: false}
          - {at: tail, remove: true}
          - {name: gun, use: Parts/Hat, params: {felt: lime}}
          - {name: twin}
          - {name: twin})");

    ASSERT_EQ(variant.GetAll<Gadget>().size(), 1u);
    const Gadget& gadget = *variant.Get<Gadget>();
    EXPECT_EQ(gadget.power, 5);
    EXPECT_EQ(gadget.mood, Mood::Wild);
    EXPECT_EQ(variant.tag, "Enemy");
    // Of Base's three children tail is gone, which leaves head and gun, and the twins make four.
    EXPECT_EQ(variant.childCount(), 4);
    EXPECT_EQ(variant.Find("head")->localPosition(), Vec3(0, 2, 0));
    EXPECT_EQ(variant.Find("head")->localScale(), Vec3(2));
    EXPECT_FALSE(gadget.partner->node().activeSelf());
    // The palette's blue passes through Base into the Hat nested there and replaces its default
    // red, while gun's own parameter wins over the palette.
    EXPECT_EQ(gadget.partner->color, ParseColor("blue"));
    EXPECT_EQ(variant.Find("gun")->Get<Gadget>()->color, ParseColor("lime"));
    EXPECT_FALSE(variant.Find("gun/muzzle"));

    // The variant must leave the template it builds on as it was, with a red Hat and a disabled
    // spare.
    const Template& base = *LoadTemplate("Base");
    EXPECT_EQ(base.Get<Gadget>()->partner->color, ParseColor("red"));
    EXPECT_FALSE(base.GetAll<Gadget>().at(1)->enabled());
}

TEST_F(Templates, AnEnumeratorIsReadByItsNameWhateverItsValue) {
    EXPECT_EQ(Spawn("{use: Base, components: {Gadget: {mood: Stormy}}}").Get<Gadget>()->mood,
              Mood::Stormy);
}

TEST_F(Templates, ACopyRefersIntoItselfAndKeepsWhatPointsOutside) {
    Node& first = Spawn("{use: Base, components: {Gadget: {spawn: {template: Parts/Hat}}}}");
    Node& outside = NewNode("outside");
    first.Get<Gadget>()->links.push_back({7, &outside});

    Node& second = *Instantiate(&first);
    const Gadget& gadget = *second.Get<Gadget>();
    // Links into the copied tree must lead to the copy's own nodes. The link to outside and the
    // template in spawn lie beyond that tree, so they stay the same objects.
    EXPECT_EQ(&gadget.partner->node(), second.Find("head/Hat"));
    EXPECT_EQ(gadget.links.at(0).to, second.Find("head"));
    EXPECT_EQ(gadget.links.at(1).to, &outside);
    EXPECT_EQ(gadget.spawn, LoadTemplate("Parts/Hat"));
}

TEST_F(Templates, AFaultNamesItsFileAndLineAndGivesNone) {
    struct Case {
        const char* secondLine;
        const char* complaint;
    };
    const Case cases[] = {
        {"components: {Gadget: {pwer: 1}}", "pwer"},
        {"components: {Gadget: {power: much}}", "not a whole number"},
        {"components: {Gadget: {mood: Sad}}", "Calm, Wild"},
        {"components: {Gadget: {partner: nobody}}", "cannot find"},
        {"components: {Gadget: {color: $ink}}", "$ink has no value"},
        {"components: {Gadget: {spawn: {template: Bad@}}}", "cannot find"},
        {"components: {Gizmo: }", "no such component"},
        {"components: [Gadget]", "expected names"},
        {"positon: [0, 0, 0]", "no such key"},
        {"position: [0, 0]", "3 numbers"},
        {"tag: twice", "given twice"},
        {"children: [{at: a/b}]", "no child"},
        {"use: Bad@", "circle"},
        {"children: [{use: Bad@}, {use: Bad@}]", "circle"},
        {"children: &loop [*loop]", "too deep"},
        {"use: Absent", "cannot load"},
        {"use: ../Base", "cannot load"},
        {"name: [open", ""},
    };
    for (const Case& each : cases) {
        // The number is the case's index, so each case has a file of its own. It also replaces @,
        // which lets a file name itself: in the third circle case from the end of the use and
        // children lines, Bad@ becomes the very file being loaded.
        const std::string number = std::to_string(&each - cases), path = "Bad" + number;
        std::string yaml = fmt::format("tag: T\n{}", each.secondLine);
        while (yaml.find('@') != yaml.npos) yaml.replace(yaml.find('@'), 1, number);
        WriteYaml(path, yaml);

        EXPECT_EQ(LoadTemplate(path), nullptr) << yaml;
        EXPECT_THAT(TakeErrors(),
                    Contains(AllOf(HasSubstr(path + ".yaml:2:"), HasSubstr(each.complaint))));
    }
}

TEST_F(Templates, APathCannotLeaveTheContentFolder) {
    // The file really exists, so the refusal comes from the path and not from a missing file. The
    // loop tries a relative path that climbs out and then an absolute one.
    save.Write("secret.bytes", "gold");
    const std::string name = save.path().substr(save.path().rfind('/'));
    for (const std::string& path : {".." + name + "/secret", save.path() + "/secret"}) {
        EXPECT_FALSE(LoadBytes(path));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("leaves the content folder")));
    }
    EXPECT_FALSE(LoadTemplate("Absent")) << "and quietly so";
}

}  // namespace
}  // namespace engine

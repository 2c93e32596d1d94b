/*
 * Checks asset loading against a small asset folder written to the temp directory for each test.
 * Requests go to an AssetManager component, which finds files through the AssetSource and finishes
 * pending loads when the harness steps a frame, so the tests compare the state before and after a
 * step. Prefabs take the same route, but are built by a registered function instead of being read
 * from a file.
 */
#include "platform/assets/AssetManager.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Routine.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::AssetManager;
using platform::GameObject;

class AssetTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart. The files
    // and the index that lists them are in place before SetRoot is called.
    AssetTest() {
        root = fs::temp_directory_path() / ("plate-assets-" + std::to_string(::getpid()));
        fs::create_directories(root / "data");
        Write("data/Table.json", "{\"rows\":3}");
        Write("data/Same.txt", "one");
        Write("other/Same.txt", "two");
        Write("index.txt", "data/Table.json\ndata/Same.txt\nother/Same.txt\n");
        EXPECT_TRUE(source.SetRoot(root.string()));
        manager = GameObject::Create("assets")->AddComponent<AssetManager>(source);
        platform::Prefab::Register("Crate", [](GameObject& root) { GameObject::Create("Lid", &root); });
    }
    ~AssetTest() override { fs::remove_all(root); }

    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when Write returns.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    testsupport::Harness game;
    fs::path root;
    platform::AssetSource source;
    AssetManager* manager = nullptr;
};

TEST_F(AssetTest, LoadsOnceOnTheMainLoopAndServesFromMemory) {
    auto first = manager->LoadAssetAsync<platform::TextAsset>("Table");
    // Asked for before any frame has run, so neither request can be served from memory by the
    // other.
    auto second = manager->LoadAssetAsync<platform::TextAsset>("data/Table.json");
    EXPECT_FALSE(first.IsDone());
    game.StepFrames(1);
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(first.Result()->Text(), "{\"rows\":3}");
    auto third = manager->LoadAssetAsync<platform::TextAsset>("Table");
    EXPECT_TRUE(third.IsDone());  // from memory, no frame needed
    EXPECT_EQ(third.Result(), first.Result());
    game.StepFrames(1);
    EXPECT_EQ(manager->LoadCount(), 2);  // "Table" and "data/Table.json" are two addresses
    EXPECT_TRUE(second.Result());
}

TEST_F(AssetTest, MissingAddressLogsOnceAndKeepsItsEmptyEntry) {
    testsupport::LogCapture logs;
    auto missing = manager->LoadAssetAsync<platform::TextAsset>("Nowhere");
    game.StepFrames(1);
    EXPECT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(logs.Count("Operation Failed. Key: Nowhere"), 1);
    // The failed load stays as an entry with a null result: the second request is done at once,
    // logs nothing and leaves LoadCount at 1.
    auto again = manager->LoadAssetAsync<platform::TextAsset>("Nowhere");
    EXPECT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), nullptr);
    game.StepFrames(1);
    EXPECT_EQ(logs.Count("Operation Failed. Key: Nowhere"), 1);
    EXPECT_EQ(manager->LoadCount(), 1);
}

TEST_F(AssetTest, AmbiguousNameNeedsItsPath) {
    testsupport::LogCapture logs;
    // The index lists data/Same.txt and other/Same.txt, so the bare name has two matches and
    // resolves to nothing. With the folder given, the extension may still be left out.
    EXPECT_FALSE(source.Resolve("Same"));
    EXPECT_TRUE(logs.Contains("ambiguous"));
    EXPECT_EQ(source.Resolve("other/Same"), std::optional<std::string>("other/Same.txt"));
}

TEST_F(AssetTest, InstancesAreNamedByAddressAndTheLastReleaseUnloads) {
    GameObject* parent = GameObject::Create("parent");
    auto a = manager->InstantiateAsync("Crate", parent);
    auto b = manager->InstantiateAsync("Crate", parent);
    game.StepFrames(1);
    ASSERT_TRUE(a.Result() && b.Result());
    EXPECT_NE(a.Result(), b.Result());
    EXPECT_EQ(a.Result()->Name(), "Crate");
    EXPECT_EQ(a.Result()->Parent(), parent);
    EXPECT_NE(a.Result()->Find("Lid"), nullptr);
    EXPECT_EQ(manager->InstanceCount("Crate"), 2u);

    manager->Release(a.Result());
    EXPECT_TRUE(manager->IsInMemory("Crate"));
    manager->Release(b.Result());
    EXPECT_FALSE(manager->IsInMemory("Crate"));
    // The address leaves memory at the last Release, but the children are counted only after a
    // frame has run.
    game.StepFrames(1);
    EXPECT_EQ(parent->ChildCount(), 0u);
}

class Waker : public platform::Component {
public:
    // Static, so the test can read it without reaching the instance; -1 means that Awake never
    // ran.
    static inline int awakeChildren = -1;

protected:
    void Awake() override { awakeChildren = static_cast<int>(GetGameObject().ChildCount()); }
};

TEST_F(AssetTest, PrefabWakesOnlyOnceBuiltAndCanBeAwaited) {
    platform::Prefab::Register("Built", [](GameObject& root) {
        // Added before the child on purpose: if Awake ran inside AddComponent, it would count 0
        // children instead of 1.
        root.AddComponent<Waker>();
        GameObject::Create("Part", &root);
    });
    struct Loader : platform::Component {
        GameObject* made = nullptr;
        platform::Routine Load(AssetManager* assets) {
            // The await hands back the finished instance, so made stays null until the prefab is
            // built.
            made = co_await assets->InstantiateAsync("Built", &GetGameObject());
        }
    };
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->StartRoutine(loader->Load(manager));
    game.StepFrames(2);
    ASSERT_NE(loader->made, nullptr);
    EXPECT_EQ(Waker::awakeChildren, 1);
}

}  // namespace

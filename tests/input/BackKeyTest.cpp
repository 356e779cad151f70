/*
 * Checks which layers get the back key: those that have it enabled and are in the running scene at
 * the moment of delivery. Each layer writes its name to a shared log when the key reaches it, so
 * comparing the log shows both who was called and in what order. The cases change the layer's
 * place or its switch before the key, replace the scene in the same frame, or remove a layer while
 * the key is being handed out.
 */
#include <memory>

#include "InputFixture.h"
#include "core/Scene.h"

using namespace engine;
using namespace input_test;

namespace {

using Log = std::vector<std::string>;

class BackKey : public InputTest {
protected:
    Log log;
};

TEST_F(BackKey, ReachesRunningLayersThatHaveItEnabled) {
    // Each case places the layer (in the running scene, or in `aside`, which is not running).
    using Arrange = std::function<void(std::unique_ptr<SetLayer>, Scene*, Node* aside)>;
    struct Case {
        const char* name;
        Arrange arrange;
        bool reaches;
    };
    const Case cases[] = {
        {"enabled", [](auto l, Scene* s, Node*) { s->addChild(std::move(l))->setKeypadEnabled(true); }, true},
        {"never enabled", [](auto l, Scene* s, Node*) { s->addChild(std::move(l)); }, false},
        {"enabled before entering the scene",
         [](auto l, Scene* s, Node*) {
             // Enabled while it has no parent: the setting is kept and counts once the layer
             // enters the scene.
             l->setKeypadEnabled(true);
             s->addChild(std::move(l));
         },
         true},
        {"enabled, then disabled",
         [](auto l, Scene* s, Node*) {
             SetLayer* raw = s->addChild(std::move(l));
             raw->setKeypadEnabled(true);
             raw->setKeypadEnabled(false);
         },
         false},
        {"enabled, then taken out of the scene",
         [](auto l, Scene* s, Node*) {
             SetLayer* raw = s->addChild(std::move(l));
             raw->setKeypadEnabled(true);
             // The key stays enabled here; leaving the scene is enough to stop it.
             raw->removeFromParent();
         },
         false},
        {"enabled under a node that is not running",
         [](auto l, Scene*, Node* aside) { aside->addChild(std::move(l))->setKeypadEnabled(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Never added to the scene, so what is put under it does not run. It lives to the end of
        // the case, past the key press.
        auto aside = Node::create();
        c.arrange(std::make_unique<SetLayer>("layer", log), scene, aside.get());
        back();
        EXPECT_EQ(log, c.reaches ? Log{"layer:back"} : Log{});
        // Takes out this case's layer, which would otherwise answer the next case's key.
        scene->removeAllChildren();
        frames(1);
    }
}

TEST_F(BackKey, EveryEnabledLayerInOrderAndNotTheOldScene) {
    auto* outer = scene->addChild(std::make_unique<SetLayer>("outer", log));
    auto* inner = outer->addChild(std::make_unique<SetLayer>("inner", log));
    // The inner layer is enabled first and is called first. The outer one still gets the key, so a
    // layer that handles it does not keep it from others.
    inner->setKeypadEnabled(true);
    outer->setKeypadEnabled(true);
    back();
    EXPECT_EQ(log, (Log{"inner:back", "outer:back"}));

    // The two old layers stay enabled; only the change of scene keeps them out of the new log.
    log.clear();
    auto next = Scene::create();
    next->addChild(std::make_unique<SetLayer>("next", log))->setKeypadEnabled(true);
    Director::instance().replaceScene(std::move(next));
    back();  // the scene changes at the start of the frame, before the key is delivered
    EXPECT_EQ(log, (Log{"next:back"}));
}

TEST_F(BackKey, LayerTheKeyRemovesIsNotCalled) {
    // Logs its own call first, then removes another layer while the key is still being delivered.
    struct Remover : SetLayer {
        using SetLayer::SetLayer;
        Node* victim = nullptr;
        void keyBackClicked() override {
            SetLayer::keyBackClicked();
            victim->removeFromParent();
        }
    };
    auto* remover = scene->addChild(std::make_unique<Remover>("remover", log));
    auto* victim = scene->addChild(std::make_unique<SetLayer>("victim", log));
    auto* after = scene->addChild(std::make_unique<SetLayer>("after", log));
    for (Layer* l : {static_cast<Layer*>(remover), static_cast<Layer*>(victim), static_cast<Layer*>(after)})
        l->setKeypadEnabled(true);
    // Needed before the key arrives, as the handler uses the pointer without a check.
    remover->victim = victim;
    back();
    // The removed layer is skipped although it was enabled when delivery began, and the one behind
    // it is still reached.
    EXPECT_EQ(log, (Log{"remover:back", "after:back"}));
}

}  // namespace

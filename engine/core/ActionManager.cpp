#include "core/ActionManager.h"

#include <algorithm>

#include "core/Action.h"
#include "core/Node.h"

namespace engine {

static bool g_halted = false;

bool ActionManager::stepHalted() { return g_halted; }

void ActionManager::add(Node* target) {
    size_t* slot = target->actionSlot();
    if (*slot != SIZE_MAX && *slot < targets_.size() && targets_[*slot] == target) return;
    *slot = targets_.size();
    targets_.push_back(target);
}

void ActionManager::forget(Node* target) {
    size_t* slot = target->actionSlot();
    if (*slot != SIZE_MAX && *slot < targets_.size() && targets_[*slot] == target) targets_[*slot] = nullptr;
    *slot = SIZE_MAX;
}

void ActionManager::stopAction(Action* a) {
    if (!a || a->dead) return;
    a->dead = true;
    if (a == stepping_) {
        g_halted = true;  // stopped from inside its own step: finish the step first
        return;
    }
    if (a->target()) a->stop();
}

void ActionManager::update(float dt) {
    iterating_ = true;
    // Indexes, not iterators: callbacks may give new nodes actions (they run this frame, from their start).
    for (size_t i = 0; i < targets_.size(); ++i) {
        Node* n = targets_[i];
        if (!n || !n->isRunning()) continue;
        auto& list = n->actionList();
        for (size_t j = 0; j < list.size(); ++j) {
            Action* a = list[j].get();
            if (a->dead) continue;
            stepping_ = a;
            g_halted = false;
            a->step(dt);
            stepping_ = nullptr;
            const bool halted = g_halted;
            g_halted = false;
            if (halted) {
                if (a->target()) a->stop();
            } else if (!a->dead && a->isDone()) {
                a->dead = true;
                a->stop();
            }
            // `n` may have been destroyed? No: nodes are only destroyed at the end of the frame.
            if (targets_[i] != n) break;
        }
        if (targets_[i] != n) continue;
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& a) { return a->dead; }), list.end());
    }
    iterating_ = false;
    // Compact, keeping the order in which nodes first got actions.
    size_t w = 0;
    for (size_t r = 0; r < targets_.size(); ++r) {
        Node* n = targets_[r];
        if (!n) continue;
        auto& list = n->actionList();
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto& a) { return a->dead; }), list.end());
        if (list.empty()) {
            *n->actionSlot() = SIZE_MAX;
            continue;
        }
        *n->actionSlot() = w;
        targets_[w++] = n;
    }
    targets_.resize(w);
}

void ActionManager::clear() {
    for (Node* n : targets_)
        if (n) *n->actionSlot() = SIZE_MAX;
    targets_.clear();
}

size_t ActionManager::targetCount() const {
    return static_cast<size_t>(std::count_if(targets_.begin(), targets_.end(), [](Node* n) { return n; }));
}

}  // namespace engine

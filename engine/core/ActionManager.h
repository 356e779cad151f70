#pragma once
// Steps every running node's actions once a frame. Nodes keep their own action lists; the manager keeps
// the order in which nodes got their first action, so a frame is deterministic.
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    void add(Node* target);       // the node has a new action
    void forget(Node* target);    // the node is being destroyed
    void update(float dt);
    void clear();

    // An action stopped while it is being stepped is only marked; it is stopped when its step returns.
    void stopAction(Action* a);
    // True once the action being stepped has been stopped: composite actions return at once.
    static bool stepHalted();
    size_t targetCount() const;

private:
    std::vector<Node*> targets_;
    Action* stepping_ = nullptr;
    bool iterating_ = false;
};

}  // namespace engine

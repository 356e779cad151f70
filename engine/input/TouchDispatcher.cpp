#include "input/TouchDispatcher.h"

#include <algorithm>

#include "core/Scene.h"
#include "input/Layer.h"

namespace engine {

TouchReceiver::~TouchReceiver() { TouchDispatcher::instance().removeTargeted(this); }

TouchDispatcher& TouchDispatcher::instance() {
    // Never destroyed: layers and receivers still unregister from it while statics are torn down at exit.
    static TouchDispatcher* d = [] {
        auto* p = new TouchDispatcher;
        p->install();
        return p;
    }();
    return *d;
}

void TouchDispatcher::install() { Director::instance().setInputSource(this); }

// ---- registration ------------------------------------------------------------------------------

template <class Entry>
static void insertByPriority(std::vector<std::shared_ptr<Entry>>& list, std::shared_ptr<Entry> e) {
    // After every entry of the same or a lower priority: equal priorities keep the order of registration.
    auto at = std::find_if(list.begin(), list.end(), [&](auto& o) { return o->priority > e->priority; });
    list.insert(at, std::move(e));
}

void TouchDispatcher::addLayer(Layer* layer) {
    if (!layer) return;
    for (auto& e : layers_)
        if (e->layer == layer) return;
    insertByPriority(layers_, std::make_shared<LayerEntry>(LayerEntry{layer, layer->touchPriority()}));
}

void TouchDispatcher::removeLayer(Layer* layer) {
    std::erase_if(layers_, [&](auto& e) {
        if (e->layer != layer) return false;
        e->layer = nullptr;
        return true;
    });
}

void TouchDispatcher::addTargeted(TouchReceiver* r, int priority, bool swallows) {
    if (!r || isTargeted(r)) return;
    insertByPriority(targeted_, std::make_shared<Targeted>(Targeted{r, priority, swallows, {}}));
}

void TouchDispatcher::removeTargeted(TouchReceiver* r) {
    std::erase_if(targeted_, [&](auto& e) {
        if (e->receiver != r) return false;
        e->receiver = nullptr;
        return true;
    });
}

bool TouchDispatcher::isTargeted(const TouchReceiver* r) const {
    return std::any_of(targeted_.begin(), targeted_.end(), [&](auto& e) { return e->receiver == r; });
}

void TouchDispatcher::addKeypad(Layer* layer) {
    if (!layer) return;
    for (auto& e : keypad_)
        if (e->layer == layer) return;
    keypad_.push_back(std::make_shared<LayerEntry>(LayerEntry{layer, 0}));
}

void TouchDispatcher::removeKeypad(Layer* layer) {
    std::erase_if(keypad_, [&](auto& e) {
        if (e->layer != layer) return false;
        e->layer = nullptr;
        return true;
    });
}

// ---- host queue --------------------------------------------------------------------------------

// Converted now, with the surface the host had when it reported the touch: a surface change before the
// next frame must not move a touch already made.
void TouchDispatcher::queue(Phase phase, int id, Vec2 px) {
    const Vec2 canvas = phase == Phase::Back ? Vec2{} : Director::instance().convertToGL(px);
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back({phase, id, canvas});
}

void TouchDispatcher::queueTouchBegan(int id, Vec2 px) { queue(Phase::Began, id, px); }
void TouchDispatcher::queueTouchMoved(int id, Vec2 px) { queue(Phase::Moved, id, px); }
void TouchDispatcher::queueTouchEnded(int id, Vec2 px) { queue(Phase::Ended, id, px); }
void TouchDispatcher::queueTouchCancelled(int id, Vec2 px) { queue(Phase::Cancelled, id, px); }
void TouchDispatcher::queueBackKey() { queue(Phase::Back, 0, {}); }

const Touch* TouchDispatcher::activeTouch(int id) const {
    auto it = touches_.find(id);
    return it == touches_.end() ? nullptr : it->second.get();
}

// ---- delivery ----------------------------------------------------------------------------------

bool TouchDispatcher::accepting() const {
    // The incoming scene slides over a frozen one: neither takes touches until it has arrived.
    return dispatchEvents_ && !Director::instance().inTransition();
}

void TouchDispatcher::deliverPending() {
    dropped_.clear();
    std::vector<Event> events;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        events.swap(queue_);
    }
    // Consecutive events of one phase for different fingers go out as one touch set.
    size_t i = 0;
    while (i < events.size()) {
        const Phase phase = events[i].phase;
        if (phase == Phase::Back) {
            deliverBack();
            ++i;
            continue;
        }
        std::vector<Event> run{events[i]};
        size_t j = i + 1;
        for (; j < events.size() && events[j].phase == phase; ++j) {
            const int id = events[j].id;
            if (std::any_of(run.begin(), run.end(), [&](const Event& e) { return e.id == id; })) break;
            run.push_back(events[j]);
        }
        deliver(phase, run);
        i = j;
    }
}

void TouchDispatcher::deliver(Phase phase, const std::vector<Event>& run) {
    if (!accepting()) {
        // Dropped, but a finger that comes up is over all the same.
        if (phase == Phase::Ended || phase == Phase::Cancelled)
            for (const Event& e : run) touches_.erase(e.id);
        return;
    }
    std::vector<Touch*> touches;
    if (phase == Phase::Began) {
        for (const Event& e : run) {
            // A finger that goes down again without having come up: its old touch is cancelled first.
            if (auto it = touches_.find(e.id); it != touches_.end()) {
                Touch* old = it->second.get();
                dispatch(Phase::Cancelled, {old});
                touches_.erase(e.id);
            }
            auto t = std::make_unique<Touch>();
            t->id = e.id;
            t->location = t->previousLocation = t->startLocation = e.px;  // canvas points already
            touches.push_back(t.get());
            touches_[e.id] = std::move(t);
        }
    } else {
        for (const Event& e : run) {
            auto it = touches_.find(e.id);
            if (it == touches_.end()) continue;  // never began, or dropped with its scene
            Touch* t = it->second.get();
            t->previousLocation = t->location;
            t->location = e.px;
            touches.push_back(t);
        }
    }
    if (touches.empty()) return;
    dispatch(phase, touches);
    if (phase == Phase::Ended || phase == Phase::Cancelled)
        for (Touch* t : touches) {
            auto it = touches_.find(t->id);
            if (it != touches_.end() && it->second.get() == t) touches_.erase(it);
        }
}

// Whether `a` is drawn after `b`, both in one tree: children of negative z before their parent, the rest
// after it, siblings by z and then order of addition.
static bool drawnAfter(const Node* a, const Node* b) {
    std::vector<const Node*> pa, pb;  // root first
    for (const Node* n = a; n; n = n->parent()) pa.insert(pa.begin(), n);
    for (const Node* n = b; n; n = n->parent()) pb.insert(pb.begin(), n);
    size_t i = 0;
    while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
    if (i == pa.size()) return pb[i]->zOrder() < 0;  // a holds b
    if (i == pb.size()) return pa[i]->zOrder() >= 0;  // b holds a
    const Node* x = pa[i];
    const Node* y = pb[i];
    return x->zOrder() != y->zOrder() ? x->zOrder() > y->zOrder() : x->orderOfArrival() > y->orderOfArrival();
}

static bool inRunningScene(const Node* n) {
    const Scene* running = Director::instance().runningScene();
    if (!running) return false;
    while (n->parent()) n = n->parent();
    return n == running;
}

std::vector<std::shared_ptr<TouchDispatcher::Targeted>> TouchDispatcher::inAskingOrder() const {
    auto list = targeted_;
    for (size_t begin = 0; begin < list.size();) {
        size_t end = begin;
        while (end < list.size() && list[end]->priority == list[begin]->priority) ++end;
        // Places held by drawn receivers of this priority, refilled from the top of the drawing down.
        std::vector<size_t> places;
        std::vector<std::shared_ptr<Targeted>> drawn;
        for (size_t k = begin; k < end; ++k) {
            const TouchReceiver* r = list[k]->receiver;
            const Node* n = r ? r->touchNode() : nullptr;
            if (n && inRunningScene(n)) {
                places.push_back(k);
                drawn.push_back(list[k]);
            }
        }
        if (drawn.size() > 1) {
            std::stable_sort(drawn.begin(), drawn.end(), [](const auto& x, const auto& y) {
                return drawnAfter(x->receiver->touchNode(), y->receiver->touchNode());
            });
            for (size_t k = 0; k < places.size(); ++k) list[places[k]] = drawn[k];
        }
        begin = end;
    }
    return list;
}

std::vector<std::pair<const TouchReceiver*, bool>> TouchDispatcher::askingOrder() const {
    std::vector<std::pair<const TouchReceiver*, bool>> out;
    for (const auto& e : inAskingOrder())
        if (e->receiver) out.emplace_back(e->receiver, e->swallows);
    return out;
}

void TouchDispatcher::dispatch(Phase phase, const std::vector<Touch*>& touches) {
    // Both lists as they stand now: whoever signs up during this event waits for the next one.
    const auto targeted = inAskingOrder();
    const auto layers = layers_;
    std::vector<Touch*> rest = touches;  // what the layers get: no touch swallowed by a receiver
    if (!targeted.empty()) {
        for (Touch* t : touches) {
            for (const auto& e : targeted) {
                if (!e->receiver) continue;
                bool claimed = false;
                if (phase == Phase::Began) {
                    claimed = e->receiver->onTouchBegan(t);
                    if (claimed && e->receiver) e->claimed.push_back(t->id);
                } else {
                    auto c = std::find(e->claimed.begin(), e->claimed.end(), t->id);
                    if (c == e->claimed.end()) continue;
                    claimed = true;
                    if (phase == Phase::Moved) {
                        e->receiver->onTouchMoved(t);
                    } else {
                        e->claimed.erase(c);
                        if (phase == Phase::Ended) e->receiver->onTouchEnded(t);
                        else e->receiver->onTouchCancelled(t);
                    }
                }
                if (claimed && e->swallows) {
                    std::erase(rest, t);
                    break;
                }
            }
        }
    }
    if (rest.empty()) return;
    for (const auto& e : layers) {
        if (!e->layer) continue;
        switch (phase) {
            case Phase::Began: e->layer->onTouchesBegan(rest); break;
            case Phase::Moved: e->layer->onTouchesMoved(rest); break;
            case Phase::Ended: e->layer->onTouchesEnded(rest); break;
            case Phase::Cancelled: e->layer->onTouchesCancelled(rest); break;
            case Phase::Back: break;
        }
    }
}

void TouchDispatcher::deliverBack() {
    const auto snapshot = keypad_;
    for (const auto& e : snapshot)
        if (e->layer) e->layer->keyBackClicked();
}

void TouchDispatcher::sceneChanged() {
    // Kept alive until the next delivery: a receiver may still hold one of them right now.
    for (auto& [id, t] : touches_) dropped_.push_back(std::move(t));
    touches_.clear();
    for (auto& e : targeted_) e->claimed.clear();
}

void TouchDispatcher::reset() {
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        queue_.clear();
    }
    for (auto& e : targeted_) e->receiver = nullptr;
    for (auto& e : layers_) e->layer = nullptr;
    for (auto& e : keypad_) e->layer = nullptr;
    targeted_.clear();
    layers_.clear();
    keypad_.clear();
    touches_.clear();
    dropped_.clear();
    dispatchEvents_ = true;
    install();
}

}  // namespace engine

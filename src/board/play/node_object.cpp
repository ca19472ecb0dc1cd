/*
 * Turns a value into a label and a picture, and carries a tile through slide, merge and removal.
 * MoveToNode or CombineToNode has to set the target before StartMoveAnimation, whose completion
 * calls OnEndMove; that either clears the target or goes on to FinishMerge. A set `target` is what
 * marks the tile as still moving, so a merging tile holds it until its punch timer ends and Retire
 * clears it.
 */
#include "board/play/node_object.h"

#include <string>

#include "board/play/motion_watch.h"
#include "board/play/node.h"
#include "board/play/punch.h"
#include "board/play/tile_style_holder.h"
#include "board/rules/monster_values.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/constants.h"
#include "progress/prefs.h"

namespace qb {

namespace {

constexpr std::string_view kStyleMessage = "Check the numbers that you pass to style";

}  // namespace

void NodeObject::Track(const Tween& tween) const {
    if (const std::shared_ptr<MotionWatch> watch = motion.lock())
        watch->Track(tween);
}

// The value is stored first because ShowValueText reads m_value, not the argument.
void NodeObject::SetValue(int32_t newValue) {
    m_value = newValue;
    ShowValueText();
    ApplyStyle(newValue);
}

void NodeObject::ShowValueText() {
    Text* label = valueText.get();
    if (label == nullptr)
        return;
    label->text = std::to_string(m_value);
    label->object().SetActive(m_value != 0);  // bricks carry no number
    const size_t digits = label->text.size();
    // 512 takes the first size, 2048 the second and 65536 the third.
    const float size = digits <= 3 ? valueFontSizes[0] : digits == 4 ? valueFontSizes[1] : valueFontSizes[2];
    if (size > 0)
        label->fontSize = size;
}

void NodeObject::ApplyStyle(int32_t num) {
    const std::optional<int32_t> index = TileStyleIndex(num);
    if (!index) {
        Log::Info(kStyleMessage);
        return;
    }
    ApplyStyleFromHolder(*index);
}

void NodeObject::ApplyStyleFromHolder(int32_t index) {
    const TileStyleHolder* holder = TileStyleHolder::instance();
    Image* picture = monImage.get();
    if (holder == nullptr || picture == nullptr || index < 0 || index >= TileStyleHolder::kStyleCount)
        return;
    const auto slot = static_cast<size_t>(index);
    if (!followsMonsterTheme) {
        picture->sprite = holder->tilestyles[slot].monsterSprite;
        return;
    }
    PreferenceStore& prefs = Prefs();
    if (!prefs.HasKey(Constants::PREFS_CURRENT_THEME_MONSTER))
        return;
    picture->sprite =
        holder->MonsterStylesFor(prefs.GetText(Constants::PREFS_CURRENT_THEME_MONSTER))[slot].monsterSprite;
}

void NodeObject::InitializeFirstValue(const std::vector<int32_t>& initialMonsters) {
    if (initialMonsters.empty()) {
        Log::Warning("The level lists no spawn values; spawning a 2");
        SetValue(kSmallestMonsterValue);
        return;
    }
    const int count = static_cast<int>(initialMonsters.size());
    // The draw relies on Range leaving out its upper bound: `count` itself would index past the
    // end.
    SetValue(initialMonsters[static_cast<size_t>(engine().random().Range(0, count))]);
}

void NodeObject::MoveToNode(Node* fromNode, Node* toNode) {
    combine = false;
    from = fromNode;
    target = toNode;
}

void NodeObject::CombineToNode(Node* fromNode, Node* toNode) {
    combine = true;
    from = fromNode;
    target = toNode;
}

void NodeObject::StartMoveAnimation() {
    if (target == nullptr)
        return;
    object().SetName(PointText(target->point));
    Object* moving = blockImage ? &blockImage->object() : &object();
    // The tile may be destroyed before the slide ends, so the callback looks it up again through a
    // Ref.
    Ref<NodeObject> self(this);
    Tween slide = TweenMoveLocal(*moving, target->position, kSlideSeconds).OnComplete([self] {
        if (NodeObject* tile = self.get())
            tile->OnEndMove();
    });
    Track(slide);
}

// Also called straight from TrashThis. With no target the first block is skipped, so a retired
// tile cannot merge again.
void NodeObject::OnEndMove() {
    if (target != nullptr) {
        if (combine) {
            FinishMerge();
        } else {
            from = nullptr;
            target = nullptr;
        }
    }
    if (destroyOnTrash)
        Retire();
}

void NodeObject::Retire() {
    needDestroy = true;
    from = nullptr;
    target = nullptr;
}

void NodeObject::FinishMerge() {
    // OnEndMove has already checked that `target` is set.
    NodeObject* receiver = target->realNodeObj.get();
    object().SetActive(false);
    if (receiver == nullptr || receiver == this) {
        // Nothing left to join: removed at once so the move settles.
        Retire();
        return;
    }
    // PlayGrid::Combine doubled the cell's value when the move was applied; only now does the tile
    // show it. A 4 arriving on a 4 turns the receiver into an 8.
    receiver->SetValue(m_value * 2);
    Track(PunchFromRest(receiver->object(), kMergePunchStrength, kMergePunchSeconds, 3));
    // The end of the receiver's punch, timed on this tile: the receiver may be taken off the
    // board before its punch ends (a goal flight, a second move), and this tile must still
    // finish its merge.
    Ref<NodeObject> self(this);
    // The setter does nothing, as only the completion matters. Until it runs the target stays set,
    // so PlayGrid::AnySliding still reports a move under way.
    Tween punchEnd = TweenFloat(
                         object(), [] { return 0.0f; }, [](float) {}, 1.0f, kMergePunchSeconds)
                         .OnComplete([self] {
                             if (NodeObject* tile = self.get())
                                 tile->Retire();
                         });
    Track(punchEnd);
}

void NodeObject::TrashThis() {
    // Set before the call because OnEndMove reads it. A tile with a merge pending updates its
    // receiver first and is then retired without waiting for the punch.
    destroyOnTrash = true;
    OnEndMove();
}

}  // namespace qb

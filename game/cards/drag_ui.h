#pragma once
// Dragging a card out of the rolled-out hand. Where the card is let go decides what it
// does: in the discard bin in the lower-left corner it is thrown away; the attack cards,
// the flame and the devil claw act on the world point under their target marker; the
// teleport scroll moves the hero if its point lies in the teleport window; every other
// card takes effect wherever it is released. Pulling a card back down below its place in
// the fan cancels the drag. While the overflow choice is open, any released card makes
// room for the waiting new card instead.
//
// One per card object, next to Card.

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace ladderfall {

class Card;
class Player;

class DragUI : public engine::Component,
               public engine::BeginDragHandler,
               public engine::DragHandler,
               public engine::EndDragHandler {
public:
    engine::Ref<engine::RectTransform> rt;  ///< the card's own rectangle (found when created)
    engine::Vec2 offset;                    ///< card minus pointer, canvas points, taken when the drag begins
    engine::Vec3 pos;                       ///< the card's local position when the handler started
    /// The reference-pixel rectangle the card's centre stays in while dragged: half the
    /// card's rectangle from each screen edge.
    float minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
    float rangeX = 0, rangeY = 0;           ///< the clamped reference position of this frame
    engine::Ref<engine::SceneObject> Icon;  ///< the world target marker; empty for untargeted kinds
    engine::Ref<Player> Player_this;        ///< the hero
    inline static bool NoDrag = false;      ///< the tutorial forbids starting any drag
    bool Dont_move = false;      ///< the drag was cancelled: ignore it until the release
    bool Dont_Die = false;       ///< the drag was cancelled: the release must not use the card
    bool Is_TuoZhuai = false;    ///< the drag's start visuals have been applied
    bool only_one = false;       ///< the bin has been shown for this drag
    bool Can_chuansong = false;  ///< the teleport scroll's point is inside the teleport window

    // ---- the fixed areas
    /// The discard bin: a card whose centre sits at x < 300 and y < 600 reference pixels.
    static bool inBin(engine::Vec2 reference);
    /// The teleport window: a world point with −6.2 ≤ x ≤ 4.3 and −2.5 ≤ y ≤ 1.8.
    static bool inTeleportWindow(engine::Vec3 world);
    /// The card's local height has come down to its cancel line (Card.Limit_Pos).
    bool atCancelLine() const;

    // ---- the drag
    void onBeginDrag(const engine::PointerEventData& event) override;
    void onDrag(const engine::PointerEventData& event) override;
    void onEndDrag(const engine::PointerEventData& event) override;
    /// A drag in progress is dropped: the card goes back to its place and the release is ignored.
    void dropBack();

    /// Keeps a dragged card's centre inside the screen (every frame while a drag runs).
    void DragRangeLimit();
    /// Moves the card to the pointer plus `offset`.
    void SetDraggedPosition(const engine::PointerEventData& event);
    /// Moves `Icon` to the world point (z = 0) under a screen point in reference pixels.
    void SetWorldPos(engine::Vec2 reference);
    /// Nothing under the flame card: the no-target notice, and the card goes back to its place.
    void Find_TarGet();

    /// The card's centre in reference pixels.
    engine::Vec2 screenPosition() const;
    /// The world point under the card's centre (z = 0).
    engine::Vec3 worldPoint() const;
    /// The world point under the pointer (z = 0): where the marker and the teleport aim.
    engine::Vec3 pointedAt(const engine::PointerEventData& event);

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    Card* card() const;
    void cancel();
    void clearDrag();
    /// Back to the rest place without using the card; with the no-target notice when asked.
    void backToPlace(bool notice);
    /// The card leaves the hand (counted as spent); re: the rest of the hand is not re-fanned.
    void removeFromHand(bool re);
    /// An untargeted card's effect, once its growth has ended.
    void applyEffect();

    bool dragging_ = false;       // between a begin and a release that the handler took
    bool spent_ = false;          // the card has been played: no further drag
    bool ownMaterial_ = false;    // the card's material is its own copy
    bool fadingForRoom_ = false;  // the overflow choice's dissolve has started for this drag
    bool markerShown_ = false;    // the marker's child is showing its enemy
};

}  // namespace ladderfall

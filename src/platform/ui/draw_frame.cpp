/*
 * Draws a frame by walking the object trees and issuing calls to a render device. Layout runs
 * first because drawing reads the sizes it leaves behind. World sprites are gathered into one list
 * and sorted, while canvases are drawn recursively, with opacity and the press transform handed
 * down from parent to child. Device calls go out back to front, so reordering them changes what
 * covers what.
 */
#include "platform/ui/draw_frame.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raycast.h"
#include "platform/ui/render_device.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"

namespace qb {
namespace {

// What a pressed button does to its subtree: p -> p * scale + offset, in canvas units.
struct PressTransform {
    float scale = 1;
    Vec2 offset;

    DrawRect Apply(DrawRect rect) const {
        rect.center = rect.center * scale + offset;
        rect.size = rect.size * scale;
        return rect;
    }
    // This transform after shrinking by `factor` about `pivot`.
    PressTransform ShrunkAbout(Vec2 pivot, float factor) const {
        // Shrinking maps p to p * factor + pivot * (1 - factor), and this transform is then
        // applied to that result, which is why the pivot term is multiplied by the old scale. From
        // the identity, pivot 100 and factor 0.94 give offset 6, so 100 maps to 94 + 6 = 100 and
        // the pivot stays put.
        return {scale * factor, pivot * ((1 - factor) * scale) + offset};
    }
};

// Opacity and transform are taken by value, so what an object changes reaches its own graphics and
// its descendants but not its siblings. Two nested groups at 0.5 leave their contents at 0.25.
void DrawTree(Object& object, RenderDevice& device, float opacity, PressTransform transform) {
    if (object.IsDestroyed() || !object.activeSelf())
        return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group != nullptr && group->enabled())
        opacity *= group->alpha;
    if (opacity <= 0)
        return;
    const DrawRect own = RectOf(object);
    if (const Button* button = object.GetComponent<Button>(); button != nullptr && button->enabled()) {
        const float factor = button->VisualScale();
        // The pivot is the centre before any transform, as ShrunkAbout expects; passing a
        // transformed centre would apply the outer shrink twice. It comes before the rectangle is
        // computed, so the button's own graphics shrink too.
        if (factor != 1)
            transform = transform.ShrunkAbout(own.center, factor);
    }
    const DrawRect rect = transform.Apply(own);
    for (const auto& component : object.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic != nullptr && !graphic->IsDestroyed() && graphic->enabled())
            graphic->Draw(device, rect, opacity);
    }
    const ScrollView* scroll = object.GetComponent<ScrollView>();
    const bool clips = scroll != nullptr && scroll->enabled();
    // Pushed after the object's own graphics, so this clip limits only its children. There must be
    // no return between here and the matching PopClip, or the clip would stay in force for later
    // elements.
    if (clips)
        device.PushClip(rect);
    for (const auto& child : object.children())
        DrawTree(*child, device, opacity, transform);
    if (clips)
        device.PopClip();
}

void CollectSprites(const Object& object, std::vector<const SpriteRenderer*>& out) {
    if (object.IsDestroyed() || !object.activeSelf())
        return;
    for (const auto& component : object.components()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get());
        if (sprite != nullptr && !sprite->IsDestroyed() && sprite->enabled())
            out.push_back(sprite);
    }
    for (const auto& child : object.children())
        CollectSprites(*child, out);
}

void DrawWorld(const Engine& engine, const Camera& camera, RenderDevice& device) {
    std::vector<const SpriteRenderer*> sprites;
    for (const auto* roots : {&engine.sceneRoots(), &engine.longLivedRoots()}) {
        for (const auto& root : *roots) {
            if (root->GetComponent<Canvas>() == nullptr)
                CollectSprites(*root, sprites);
        }
    }
    // A stable sort keeps the gathering order for equal sortingOrder values: scene roots before
    // long-lived ones, and parents before their children.
    std::stable_sort(sprites.begin(), sprites.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    const float perUnit = camera.CanvasUnitsPerWorldUnit();
    for (const SpriteRenderer* sprite : sprites) {
        DrawRect rect;
        rect.center = camera.WorldToCanvas(sprite->object().WorldPosition().xy());
        // Bounds are in world units, so they take the same factor that WorldToCanvas applies to
        // positions.
        rect.size = sprite->Bounds() * perUnit;
        device.DrawSprite(sprite->sprite, rect, sprite->color, Fill{});
    }
}

void FitTexts(Object& object, RenderDevice& device) {
    if (object.IsDestroyed() || !object.activeSelf())
        return;
    // Only the width is overwritten; the height stays as set. Inactive subtrees are skipped above
    // and keep their old widths.
    if (const Text* text = object.GetComponent<Text>();
        text != nullptr && text->enabled() && text->fitWidthToText)
        object.size.x = device.MeasureText(text->text, text->Style(), 0).x;
    for (const auto& child : object.children())
        FitTexts(*child, device);
}

}  // namespace

void UpdateLayouts(Engine& engine, RenderDevice* measure) {
    for (Canvas* canvas : CanvasesInDrawOrder(engine)) {
        // Fitting writes object sizes, so it must come before LayoutTree on the same canvas. With
        // a null device the labels keep their current widths.
        if (measure != nullptr)
            FitTexts(canvas->object(), *measure);
        LayoutTree(canvas->object());
    }
}

void DrawFrame(Engine& engine, RenderDevice& device) {
    device.ShowingScene(engine.activeScene());
    UpdateLayouts(engine, &device);
    const Camera* camera = Camera::Main(engine);
    device.BeginFrame(camera != nullptr ? camera->backgroundColor : Color::Black());
    // Without a camera there is no mapping for world objects, so they are left out while the
    // canvases are still drawn.
    if (camera != nullptr)
        DrawWorld(engine, *camera, device);
    for (Canvas* canvas : CanvasesInDrawOrder(engine))
        DrawTree(canvas->object(), device, 1, PressTransform{});
    device.EndFrame();
}

}  // namespace qb

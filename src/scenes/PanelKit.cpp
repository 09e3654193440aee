/*
 * Wraps the ui builders with the pop-ups' shared look: sliced frames, outlined labels, press
 * scaling and sprites looked up by short name through Ui. Panels are composed from these pieces,
 * and CandyButton and Ribbon themselves use Label and Icon. The child names Text and Icon given
 * here are looked up by panel builders, so they must stay stable.
 */
#include "scenes/PanelKit.h"

#include <algorithm>

#include "core/RectTransform.h"
#include "core/Resources.h"
#include "scenes/art/ArtPaths.h"

namespace lp::kit {

// Estimates the width without font data: characters of three or more UTF-8 bytes, such as Chinese,
// count as 1 em and shorter ones as 0.56. Four Chinese characters at size 36 give 144.
float TextWidth(const std::string& text, float fontSize) {
    float ems = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells the character's length, so the index has to move by whole
        // characters.
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ems += len >= 3 ? 1.0f : 0.56f;
        i += len;
    }
    return ems * fontSize;
}

SpritePtr Ui(const std::string& name) {
    return Resources::LoadSprite(ArtPaths::Ui(name));
}

Image* Backdrop(GameObject* root) {
    auto* dim = root->AddComponent<Image>();
    dim->color = kDim;
    // Built at the reference size; the pool stretches it over its new parent.
    RectTransform* rt = root->transform.rect();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {720, 1280};
    return dim;
}

Image* Board(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
             const std::string& frame) {
    Image* board = ui::CreateImage(parent, name, UiAnchors::Center(), pos, size, Ui(frame),
                                   Color::White(), ImageType::Sliced);
    return board;
}

Image* Icon(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
            const std::string& sprite, UiAnchors anchors) {
    Image* img = ui::CreateImage(parent, name, anchors, pos, size, Ui(sprite));
    img->preserveAspect = true;
    // Icons let touches pass to what is beneath; a caller that wants a touchable icon must switch
    // this back on.
    img->raycastTarget = false;
    return img;
}

Text* Label(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
            const std::string& text, float fontSize, Color color, float outline, UiAnchors anchors,
            TextAlign align) {
    Text* t = ui::CreateText(parent, name, anchors, pos, size, text, fontSize, color, align);
    t->outlineWidth = outline;
    t->outlineColor = kOutline;
    return t;
}

Image* Ribbon(Transform* parent, const std::string& name, Vec2 pos, float width,
              const std::string& title) {
    Image* ribbon = ui::CreateImage(parent, name, UiAnchors::Center(), pos, {width, 96},
                                    Ui("TitleBanner"), Color::White(), ImageType::Sliced);
    ribbon->raycastTarget = false;
    Label(ribbon->transform, "Text", {0, 6}, {width - 60, 70}, title, 44, Color::White(), 2);
    return ribbon;
}

// Centres the icon and caption as one group, by shifting the caption right by half the icon's size
// and placing the icon to the left of the estimated text.
Button* CandyButton(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                    const std::string& caption, const std::string& style, const std::string& icon,
                    UiAnchors anchors) {
    Button* b = ui::CreateButton(parent, name, anchors, pos, size, "", {}, Ui(style));
    b->pressedScale = 0.94f;
    Image* img = b->gameObject->GetComponent<Image>();
    img->type = ImageType::Sliced;
    const float iconSize = icon.empty() ? 0 : size.y * 0.62f;
    const float textShift = icon.empty() ? 0 : iconSize * 0.5f;
    const float fontSize = std::min(size.y * 0.38f, 36.0f);
    Label(b->transform, "Text", {textShift, 4}, {size.x - 24 - iconSize, size.y - 12}, caption,
          fontSize, Color::White(), 2.5f);
    if (!icon.empty()) {
        const float textWidth = TextWidth(caption, fontSize);
        // For a 270 by 96 button with four Chinese characters, the icon is 59.52 wide, the caption
        // shifts by 29.76 and the text is 144 wide. The icon's centre lands at -78, leaving a gap
        // of 6 before the text.
        Icon(b->transform, "Icon", {textShift - textWidth * 0.5f - iconSize * 0.5f - 6, 4},
             {iconSize, iconSize}, icon);
    }
    return b;
}

// The icon is the button's own image, so unlike CandyButton there is no Icon child to find.
Button* IconButton(Transform* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& icon, UiAnchors anchors) {
    Button* b = ui::CreateButton(parent, name, anchors, pos, size, "", {}, Ui(icon));
    b->pressedScale = 0.92f;
    b->gameObject->GetComponent<Image>()->preserveAspect = true;
    return b;
}

}  // namespace lp::kit

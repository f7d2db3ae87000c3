#include "framework/ui/ScreenHelpers.h"

#include "engine/core/Data.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace confetti {

void TextSpacing::SetSpacing(float extra)
{
    spacing = extra;
    if (auto* text = GetNode()->Need<Text>())
        text->style.spacing = extra;
}

void TextSpacing::Load(const Data& data)
{
    spacing = data["spacing"].Float();
}

void TextureFlow::Load(const Data& data)
{
    speed = data["speed"].AsVec2(speed);
}

void TextureFlow::Update()
{
    if (uvOffset.x >= 1)
        uvOffset.x = -1;
    if (uvOffset.y >= 1)
        uvOffset.y = 0;
    uvOffset += speed * Time::Delta;
    if (auto* renderer = GetNode()->Get<Renderer>())
        renderer->textureOffset = uvOffset;
}

void UIToggle::Awake()
{
    Toggle::Awake();
    ValueChanged.Add(this, [this](bool on) { (on ? onValueTrue : onValueFalse)(); });
}

void AndroidClose::Awake()
{
    GetNode()->SetActive(false);
    GetNode()->SetLocalScale(Vec3(0));
}

Rect NotchScreen::LandScapeLeftRect()
{
    return {{Screen::SafeArea().min.x / Screen::Width(), 0}, {1, 1}};
}

Rect NotchScreen::LandScapeRightRect()
{
    return {{0, 0}, {Screen::SafeArea().Max().x / Screen::Width(), 1}};
}

void NotchScreen_Cam::CreateNotchCamera()
{
    auto* camera = Node::Create("NotchCamera")->Add<Camera>();
    camera->depth = -50;
    camera->cullingMask = 0;
    camera->clearColor = Color(0, 0, 0, 1);
}

void NotchScreen_Cam::SetCamRect(Rect camRect)
{
    if (auto* camera = GetNode()->Need<Camera>())
        camera->viewport = camRect;
}

void NotchScreen_Cam::Start()
{
    SetCamRect(NotchScreen::Instance().nowCamRect);
    NotchScreen::Instance().onScreenRotate.Add(this, &NotchScreen_Cam::SetCamRect);
}

}

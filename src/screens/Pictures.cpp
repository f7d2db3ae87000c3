/*
 * Puts a sprite loaded by its path on an image, and picks a picture's path by language, with
 * English for every key but "cn".
 */
#include "screens/Pictures.h"

#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "framework/AssetbundleModule.h"
#include "framework/GameCore.h"

namespace confetti {

void ShowPicture(Node* image, const std::string& spritePath)
{
    Image* graphic = image->Get<Image>();
    graphic->SetSprite(AssetbundleModule::LoadAsset<Sprite>(spritePath));
    graphic->SetNativeSize();
}

const char* LocalizedPicture::Path() const
{
    return GameCore::LanguageKey() == "cn" ? cn : en;
}

}

/*
 * Keeps a lamp's lit flag and passes each real change first to the lamp's own look, then to the
 * scene's darkness.
 */
#include "props/common/ClickChangeLightIntensity_CB.h"

#include "engine/animation/ParticleSystem.h"

namespace confetti {

void ClickChangeLightIntensity_CB::AddEvent()
{
    OnOwnTap(&ClickChangeLightIntensity_CB::ClickHandle);
}

void ClickChangeLightIntensity_CB::Init()
{
    // The nodes come first, because the default InitLightState switches them.
    InitNodes();
    InitLightState();
    // Unlit lamps report too, since the darkness adds up nothing until every listed light has been
    // heard.
    Dispatch(EGameEvent::INIT_LIGHT_STATE, {this, showState, false});
}

void ClickChangeLightIntensity_CB::InitNodes()
{
    ChangeStatObj = TrsTamu()->Find("target");
    for (ParticleSystem* effect : TrsTamu()->GetAllInChildren<ParticleSystem>())
        psEffs.emplace_back(effect);
}

void ClickChangeLightIntensity_CB::SetShowState(bool lit)
{
    // The darkness counts every report, so it must not hear the same one twice.
    if (std::exchange(showState, lit) == lit)
        return;
    ChangeStat(lit);
    Dispatch(EGameEvent::UPDATE_SCENE_LIGHT_INTENSITY, {UnitIndex(), lit});
}

void ClickChangeLightIntensity_CB::ShowLight(bool lit)
{
    if (ChangeStatObj)
        ChangeStatObj->SetActive(lit);
    for (ParticleSystem* effect : psEffs)
        effect->SetPlaying(lit);
}

}

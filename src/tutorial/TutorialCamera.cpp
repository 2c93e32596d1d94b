/*
 * Hangs a second camera under the main one, so it moves along with it, and copies the lens every
 * frame.
 */
#include "tutorial/TutorialCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"

namespace Tamri {

TutorialCamera& TutorialCamera::Build(platform::Camera& main, int layer) {
    platform::GameObject* object = platform::GameObject::Create("TutorialCamera", &main.GetGameObject());
    auto* own = object->AddComponent<platform::Camera>();
    // Keeps the picture drawn so far but clears its depth, so the room cannot hide a highlighted
    // object standing behind something.
    own->SetClear(platform::CameraClear::DepthOnly);
    own->SetCullingMask(platform::Layers::Mask(layer));
    own->SetDepth(DEPTH);
    auto* follower = object->AddComponent<TutorialCamera>();
    follower->Main = &main;
    follower->Own = own;
    // Run once by hand so the lens already matches before the first regular update.
    follower->LateUpdate();
    return *follower;
}

void TutorialCamera::LateUpdate() {
    if (!Main || !Own) return;
    Own->SetFieldOfView(Main->FieldOfView());
    Own->SetFitAspect(Main->FitAspect());
    Own->SetClipPlanes(Main->NearClip(), Main->FarClip());
}

}  // namespace Tamri

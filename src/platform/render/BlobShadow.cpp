/*
 * Puts a BlobShadow into its RenderRegistry when enabled and removes it when disabled.
 */
#include "platform/render/BlobShadow.h"

#include "platform/render/RenderRegistry.h"

namespace platform {

void BlobShadow::OnEnable() { RenderRegistry<BlobShadow>::Add(this); }
void BlobShadow::OnDisable() { RenderRegistry<BlobShadow>::Remove(this); }

}  // namespace platform

#pragma once

#include "host/gui/cache_client.h"
#include "host/gui/image_metadata.h"
#include "host/interfaces/gui.h"
#include "host/interfaces/ref.h"

class ImageCache;

/// Access to the skin's images, each of which the library loads once.
class ImageCacheClient : private CacheClient<ImageCache> {
public:
    ImageCacheClient();

    /// Null when a host is missing or the skin has no such image. `metadata` is set in any case,
    /// and stays at its address for as long as the client lives.
    Ref<DrawingBitmap> imageForName(GuiHost* guiHost, GraphicsHost* graphicsHost, const char* name,
                                    const ImageMetadata** metadata) const;
};

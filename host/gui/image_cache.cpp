#include "host/gui/image_cache.h"

#include "host/gui/host_services.h"

#include <map>

class ImageCache {
public:
    struct Entry {
        Ref<DrawingBitmap> image;
        ImageMetadata metadata;
    };

    /// An image that was missing is looked for again.
    const Entry& find(GuiHost* guiHost, GraphicsHost* graphicsHost, const char* name) {
        Entry& entry = entries[name];
        if (!entry.image)
            entry = load(guiHost, obtainDrawingFactory(graphicsHost), name);
        return entry;
    }

private:
    static Entry load(GuiHost* host, const Ref<DrawingFactory>& factory, const char* name) {
        Entry entry;
        if (const auto text = lookUpResource(host, ResourceKind::imageMetadata, name))
            entry.metadata = readImageMetadata(*text);
        if (const auto location = lookUpResource(host, ResourceKind::image, name);
            location && factory)
            factory->loadBitmap(location->c_str(), entry.image.receive());
        return entry;
    }

    std::map<std::string, Entry> entries;
};

ImageCacheClient::ImageCacheClient() = default;

Ref<DrawingBitmap> ImageCacheClient::imageForName(GuiHost* guiHost, GraphicsHost* graphicsHost,
                                                  const char* name,
                                                  const ImageMetadata** metadata) const {
    const ImageCache::Entry& entry = cache().find(guiHost, graphicsHost, name);
    *metadata = &entry.metadata;
    return guiHost && graphicsHost ? entry.image : Ref<DrawingBitmap>();
}

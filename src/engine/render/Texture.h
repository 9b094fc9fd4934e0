#pragma once

#include "engine/core/Object.h"
#include "engine/render/DeviceCopy.h"
#include "engine/render/Image.h"

namespace engine
{

/// A picture that materials and widgets draw. Texture coordinate (0, 0) is its bottom left corner.
class Texture : public Asset
{
public:
    struct Sampling
    {
        bool repeat = false;
        bool mipmaps = false;
    };

    Texture() = default;
    explicit Texture(Image image);

    /// The packed form: the sampling, then a PNG file.
    static Bytes Pack(const Image& image, Sampling sampling);
    void Unpack(ByteView packed);

    virtual int Width() const { return image.Width(); }
    virtual int Height() const { return image.Height(); }

    const Image& Pixels() const { return image; }
    /// The pixels, to be changed before the next draw.
    Image& EditPixels();

    const Sampling& GetSampling() const { return sampling; }
    void SetSampling(Sampling value);

    DeviceSlot& Device() const { return device; }

private:
    Image image;
    Sampling sampling;
    mutable DeviceSlot device;
};

/// A texture that a camera draws into. Its pixels exist only on the device.
class RenderTexture : public Texture
{
public:
    RenderTexture(int width, int height) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }

private:
    int width;
    int height;
};

} // namespace engine

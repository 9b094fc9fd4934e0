// Reads the pictures of an Ogg Theora file in order. Other streams in the file, such as sound, are passed over.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

class VideoDecoder
{
public:
    // Throws FormatError when the file holds no Theora stream of a sensible size.
    explicit VideoDecoder(const std::string& file);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double SecondsPerFrame() const;

    // False at the end of the file.
    bool NextFrame();
    // The current frame as RGBA, top row first.
    std::vector<std::uint8_t> Pixels() const;

private:
    struct Streams;

    std::unique_ptr<Streams> streams;
};

} // namespace engine

/*
 * Loads pictures lazily, shares them between callers and lets parts of them be replaced.
 * Texture::Load takes only the size from the PNG's header; Read decodes the file and returns a
 * copy without keeping it. The first Update does keep the decoded pixels, and from then on Read
 * returns those instead of the file's. Sprite::Find and Sprite::Load wrap a texture and differ in
 * how they answer a missing picture.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>

#include <fstream>
#include <map>

#include "engine/base/Resources.h"

namespace {

constexpr float kPixelsPerUnit = 2;  // the zoom at which the build renders the pictures

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// From the file's header, without decoding it.
std::optional<glm::ivec2> PngSize(const std::string& file) {
    std::array<unsigned char, 24> header;
    if (!std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header.data()), header.size())) return {};
    // PNG stores width and height as four bytes each, highest first, at offsets 16 and 20. Only
    // the lower two are read, so sides up to 65535 come out right: 1 and 44 make 300.
    const auto number = [&](int at) { return header[at + 2] << 8 | header[at + 3]; };
    return glm::ivec2(number(16), number(20));
}

Pixels PaintSoftDot() {
    constexpr int kSide = 32;
    Pixels dot{kSide, kSide, std::vector<uint8_t>(kSide * kSide * 4, 255)};
    for (int i = 0; i < kSide * kSide; ++i) {
        // Measured from the pixel's centre, with the picture's sides at -1 and 1. Alpha is full at
        // 0.2 from the middle and gone at 0.97, just inside the edge.
        const float distance = glm::length((Vec2(i % kSide, i / kSide) + 0.5f) * (2.0f / kSide) - 1.0f);
        dot.rgba[i * 4 + 3] = static_cast<uint8_t>(255 * SmoothStep(InverseLerp(0.97f, 0.2f, distance)));
    }
    return dot;
}

}  // namespace

bool Pixels::SavePng(const std::string& file) const {
    // The surface borrows the pixels instead of copying them, and saving only reads them, hence
    // the const_cast.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    // Weak pointers let a picture go with its last user; a later call then makes it anew. A
    // missing file leaves the entry empty and is looked for again next time.
    std::weak_ptr<Texture>& entry = loaded[std::string(path)];
    if (auto texture = entry.lock()) return texture;

    std::string file = Resources::Path("images/" + std::string(path) + ".png");
    const auto size = PngSize(file);
    if (!size) return nullptr;
    // The constructor is private, out of reach of make_shared.
    std::shared_ptr<Texture> texture(new Texture(std::move(file), size->x, size->y));
    entry = texture;
    return texture;
}

const std::shared_ptr<Texture>& Texture::SoftDot() {
    static const auto dot = std::make_shared<Texture>(PaintSoftDot());
    return dot;
}

Texture::Texture(Pixels pixels) : pixels(std::move(pixels)) {}

Texture::Texture(std::string file, int width, int height) : file(std::move(file)), pixels{width, height} {}

int Texture::Width() const {
    return pixels.width;
}

int Texture::Height() const {
    return pixels.height;
}

void Texture::Update(int x, int y, const Pixels& part) {
    if (x < 0 || y < 0 || x + part.width > Width() || y + part.height > Height()) {
        throw std::out_of_range("A texture's update reaches outside it");
    }
    // The whole picture must be decoded before a part is overwritten, or the pixels around that
    // part would be lost.
    if (pixels.rgba.empty()) pixels = Read();
    for (int row = 0; row < part.height; ++row) {
        std::copy_n(part.rgba.begin() + row * part.width * 4, part.width * 4,
                    pixels.rgba.begin() + ((y + row) * Width() + x) * 4);
    }
    const glm::ivec2 from(x, y), to = from + glm::ivec2(part.width, part.height);
    // An empty rectangle is replaced rather than joined, as its corner at 0, 0 would stretch the
    // result. Otherwise it grows around both parts: 0, 0 to 4, 4 and 10, 2 to 12, 6 become 0, 0 to
    // 12, 6.
    const bool none = staleTo.x <= staleFrom.x || staleTo.y <= staleFrom.y;
    staleFrom = none ? from : glm::min(staleFrom, from);
    staleTo = none ? to : glm::max(staleTo, to);
    updated = true;
}

Pixels Texture::Read() const {
    if (!pixels.rgba.empty()) return pixels;
    Pixels decoded{Width(), Height(), std::vector<uint8_t>(Width() * Height() * 4)};
    if (file.empty()) return decoded;
    const Surface stored(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface image(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                        SDL_FreeSurface);
    // Width and Height have been answered from the header until now, so a decoded picture of
    // another size cannot be accepted.
    if (!image || image->w != Width() || image->h != Height()) throw FatalError{"Damaged picture: " + file};
    std::copy_n(static_cast<const uint8_t*>(image->pixels), decoded.rgba.size(), decoded.rgba.begin());
    return decoded;
}

Sprite Sprite::Find(std::string_view path) {
    const auto texture = Texture::Load(path);
    if (!texture) return {};
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the name is the whole path.
    return {.texture = texture,
            .size = Vec2(texture->Width(), texture->Height()) / kPixelsPerUnit,
            .name = std::string(path.substr(path.rfind('/') + 1))};
}

Sprite Sprite::Load(std::string_view path) {
    Sprite sprite = Find(path);
    if (!sprite) throw FatalError{"Missing picture: " + std::string(path)};
    return sprite;
}

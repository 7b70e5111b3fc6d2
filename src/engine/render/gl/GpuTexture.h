#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

/// A picture on the graphics card, with premultiplied alpha, so that filtering leaves no fringes.
class GpuTexture {
public:
    /// The texture's own, brought up to date.
    static const std::shared_ptr<GpuTexture>& Of(const Texture& texture);
    /// Not yet filled.
    GpuTexture(glm::ivec2 size, bool mipmapped);

    GLuint Name() const { return object; }
    void Bind() const { glBindTexture(GL_TEXTURE_2D, object); }

private:
    /// The part from `from` to before `to`; of a mipmapped texture always the whole.
    void Upload(const Pixels& pixels, glm::ivec2 from, glm::ivec2 to) const;
    void UploadSmallerLevels(const Pixels& pixels) const;

    GlObject object{GlObject::Kind::Texture};
    bool mipmapped;
};

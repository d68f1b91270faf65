#pragma once

#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/page_layout.h"

namespace engine {

// The OpenGL ES 3 back end, for one context. What it has made on the device goes with the context.
class GlDevice {
public:
    enum class Target { Window, Offscreen };

    GlDevice();  // throws std::runtime_error

    // Blackens a target of that size; what follows draws inside `viewport`.
    void BeginPicture(Target target, glm::ivec2 size, const Rect& viewport);
    void Clear(Color color);
    void Draw(DrawList list);
    void Finish();
    Image ReadOffscreen();

    // Baked pictures are gathered on shared pages when they are first drawn, in the size that they
    // need. This frees the pages, for a scene that shows other pictures.
    void DropPages();

    int DrawCalls() const { return draw_calls_; }

private:
    struct Cell {
        TextureRef page;
        Rect uv;
    };
    struct SharedPage {
        TextureRef texture;
        PageLayout layout;
    };

    void PointAtPages(DrawList& list);
    Cell Upload(const Texture& baked, int halvings);
    std::pair<TextureRef, glm::ivec2> FindRoom(glm::ivec2 size);
    TextureRef NewPage(glm::ivec2 size);
    void BindOffscreen(glm::ivec2 size);
    void Use(const DrawList::Batch& batch);
    void BindPicture(Texture& texture, bool shrunk);
    void BindMask(Texture& texture);
    void TakeChanges(Texture& texture);
    bool BindOrCreate(std::shared_ptr<GlTexture>& slot);

    unsigned plain_program_ = 0, picture_program_ = 0, masked_program_ = 0;
    int masked_uv_location_ = 0;
    unsigned framebuffer_ = 0, color_buffer_ = 0;
    glm::ivec2 offscreen_size_{0};
    // Textures may die at any time, also after the context: they leave their names here.
    std::shared_ptr<std::vector<unsigned>> abandoned_ = std::make_shared<std::vector<unsigned>>();
    std::map<std::pair<TextureRef, int>, Cell> cells_;  // by picture and halvings
    std::optional<SharedPage> open_page_;
    int draw_calls_ = 0;
};

}  // namespace engine

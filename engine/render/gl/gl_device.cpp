/*
 * Draws lists of triangles through OpenGL ES 3. BeginPicture picks and blackens the target; Draw
 * then moves baked pictures onto pages, sorts the list into batches, uploads its vertices and
 * issues one call per batch. The constructor needs a current context and leaves one vertex array,
 * one buffer and the blending set up for all later calls. Each Texture carries its own device
 * copies, which are made or refreshed when a batch binds them; the names of dead copies wait in a
 * shared list until the next BeginPicture.
 */
#include "engine/render/gl/gl_device.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>

#include <stdexcept>
#include <utility>

namespace engine {

// A texture's copy on the device.
struct GlTexture {
    // Makes no OpenGL call, since no context need be current here. Once the device is gone, the
    // lock fails and the name is simply forgotten.
    ~GlTexture() {
        if (const auto list = abandoned.lock()) list->push_back(name);
    }

    GLuint name = 0;
    std::weak_ptr<std::vector<unsigned>> abandoned;  // expires with the device
    int stale_first = 0, stale_end = 0;              // rows
    bool has_mipmaps = false;
};

namespace {

constexpr int kDeepestMipmap = 3;
constexpr glm::ivec2 kPageSize{2048, 1024};

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 corner_uv;
layout(location = 2) in vec4 corner_color;
out vec2 uv;
flat out vec4 color;
void main() {
    uv = corner_uv;
    color = corner_color;
    gl_Position = vec4(position, 0.0, 1.0);
})";

// Keep textures RGBA: with BGRA ones the software driver takes a faster path that blends wrongly.
constexpr const char* kFragmentHead = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture, mask;
uniform vec4 masked_uv;
in vec2 uv;
flat in vec4 color;
out vec4 result;
// The bias keeps the full-size level until the picture is shrunk to half.
vec4 Tinted() { return texture(picture, uv, -0.5) * color; }
)";

constexpr const char* kPlain = "void main() { result = color; }";
constexpr const char* kPicture = "void main() { result = Tinted(); }";
// Maps uv from the masked area to 0..1: with a corner of 0.25 and a size of 0.5, uv 0.5 lands on
// 0.5, the middle of the mask. Mask values up to 0.3 keep the picture, from 0.7 on they remove it,
// and 0.5 leaves half. All four channels are scaled, so the result stays premultiplied.
constexpr const char* kMasked = R"(void main() {
    float erased = texture(mask, (uv - masked_uv.xy) / masked_uv.zw).r;
    result = Tinted() * (1.0 - smoothstep(0.3, 0.7, erased));
})";

// A shader that fails to compile also fails the link, so only the link is checked. glDeleteShader
// merely marks an attached shader, which lives on until the program lets go of it.
GLuint Link(const char* fragment_main) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const std::string& source) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    };
    attach(GL_VERTEX_SHADER, kVertexShader);
    attach(GL_FRAGMENT_SHADER, std::string(kFragmentHead) + fragment_main);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver does not support OpenGL ES 3");
    return program;
}

// The buffer must be bound before the attributes are described, because each one remembers the
// buffer bound at that moment. Both objects stay bound, and Draw relies on that when it fills
// GL_ARRAY_BUFFER.
void DescribeVertices() {
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto attribute = [](GLuint index, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(index);
        // Whatever is not float is normalised: a colour byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

#ifdef __GLIBC__
// Most of a scene's first picture went into faulting in fresh memory 4 KiB at a time. This stretch of
// the heap stays reserved after it is freed, and costs nothing until it is used.
void PreferHugePagesInTheHeap() {
    constexpr std::size_t kHugePage = 2 << 20, kBlock = 12 * kHugePage;
    std::array<void*, 4> blocks{};
    // All four blocks are held before one is freed; otherwise the allocator could hand out the
    // same stretch each time.
    for (void*& block : blocks) {
        block = std::aligned_alloc(kHugePage, kBlock);
        if (block) madvise(block, kBlock, MADV_HUGEPAGE);
    }
    for (void* block : blocks) std::free(block);
}
#endif

void AccommodateSoftwareDriver() {
#ifdef __GLIBC__
    // It allocates and frees on every texture switch; giving that memory back each time costs more
    // than the drawing.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);  // and the next scene's pages reuse the last one's memory
    // Must follow both limits: blocks of 24 MiB stay under the 32 MiB from which malloc maps
    // memory separately, and the 96 MiB freed together stay under the 256 MiB at which the heap is
    // trimmed.
    PreferHugePagesInTheHeap();
#endif
    // What an unloaded driver still holds would be reported as leaked.
    std::vector<std::string> libraries;
    const auto list = [](dl_phdr_info* library, std::size_t, void* paths) {
        static_cast<std::vector<std::string>*>(paths)->push_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(list, &libraries);
    for (const std::string& path : libraries) {
        const bool is_driver = path.ends_with("_dri.so") || path.find("_mesa") != path.npos;
        if (is_driver) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// Marked texels become 255 and are blurred, so that the half-way line through them has no steps.
std::vector<std::uint8_t> SmoothedMarks(const Image& image) {
    std::vector<std::uint8_t> marks(image.texels.size()), blurred(marks.size());
    std::ranges::transform(image.texels, marks.begin(), [](Texel texel) { return texel.a ? 255 : 0; });
    // Each pass weighs a texel and its two neighbours 1-2-1, twice along each axis. One pass turns
    // an edge 0 0 255 255 into 0 63 191 255, which crosses the half-way value where the edge was.
    // Texels beyond the border repeat the border.
    for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
        const auto at = [&](int x, int y) {
            return marks[std::clamp(y, 0, image.height - 1) * image.width +
                         std::clamp(x, 0, image.width - 1)];
        };
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                blurred[y * image.width + x] =
                    (at(x - step.x, y - step.y) + 2 * at(x, y) + at(x + step.x, y + step.y)) / 4;
            }
        }
        marks.swap(blurred);
    }
    return marks;
}

// With its frame. A larger picture would leave most of the page unused.
bool FitsASharedPage(const Image& picture) {
    // The frame adds a texel on each side. An eighth of the page is 262144 texels, so 512 x 512
    // still fits and 600 x 500 does not.
    return picture.width + 2 <= kPageSize.x && picture.height + 2 <= kPageSize.y &&
           picture.width * picture.height <= kPageSize.x * kPageSize.y / 8;
}

std::vector<Texel> PremultipliedRows(const Image& image, int first, int end) {
    std::vector<Texel> rows(image.texels.begin() + first * image.width,
                            image.texels.begin() + end * image.width);
    for (Texel& texel : rows) texel = texel.Premultiplied();
    return rows;
}

}  // namespace

GlDevice::GlDevice() {
    if (!glGetString(GL_VERSION)) throw std::runtime_error("there is no OpenGL ES 3 context");
    AccommodateSoftwareDriver();
    plain_program_ = Link(kPlain);
    picture_program_ = Link(kPicture);
    masked_program_ = Link(kMasked);
    // glUniform1i sets the program in use. The mask is read from texture unit 1, while the picture
    // sampler keeps its default, unit 0.
    glUseProgram(masked_program_);
    glUniform1i(glGetUniformLocation(masked_program_, "mask"), 1);
    masked_uv_location_ = glGetUniformLocation(masked_program_, "masked_uv");

    DescribeVertices();
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_buffer_);
    // Rows are uploaded without padding. At the default of 4, a mask 5 texels wide would be read
    // as if its rows were 8 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Expects premultiplied colours, which is why PremultipliedRows converts the texels before
    // upload.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::BeginPicture(Target target, glm::ivec2 size, const Rect& viewport) {
    glDeleteTextures(GLsizei(abandoned_->size()), abandoned_->data());
    abandoned_->clear();
    draw_calls_ = 0;

    if (target == Target::Offscreen) {
        BindOffscreen(size);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // glClear obeys the scissor but not the viewport. With the test off, the whole target turns
    // black; switched on again for a smaller viewport, it keeps later calls of Clear inside.
    glDisable(GL_SCISSOR_TEST);
    Clear(Color::Black());
    const glm::ivec2 corner = viewport.min, extent = viewport.Size();
    glViewport(corner.x, corner.y, extent.x, extent.y);
    glScissor(corner.x, corner.y, extent.x, extent.y);
    if (extent != size) glEnable(GL_SCISSOR_TEST);
}

void GlDevice::BindOffscreen(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // The storage is kept while the size stays the same.
    if (size == offscreen_size_) return;
    glBindRenderbuffer(GL_RENDERBUFFER, color_buffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_buffer_);
    offscreen_size_ = size;
}

void GlDevice::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(DrawList list) {
    glActiveTexture(GL_TEXTURE0);
    // Must come before the sorting: pieces are grouped by surface, and different pictures share
    // one only after they point at the same page.
    PointAtPages(list);
    const auto batches = list.SortIntoBatches();
    if (batches.empty()) return;
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(),
                 GL_STREAM_DRAW);
    for (const auto& batch : batches) {
        Use(batch);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++draw_calls_;
    }
}

void GlDevice::DropPages() {
    cells_.clear();
    open_page_.reset();
}

void GlDevice::PointAtPages(DrawList& list) {
    for (DrawList::Piece& piece : list.pieces) {
        Surface& surface = piece.surface;
        if (!surface.texture || !surface.texture->baked_) continue;
        // A new key yields a cell without a page, which marks it as not yet uploaded. One picture
        // drawn at two sizes gets two cells.
        Cell& cell = cells_[{surface.texture, piece.halvings}];
        if (!cell.page) cell = Upload(*surface.texture, piece.halvings);

        // Narrows uv from the whole picture to its cell: with a cell from 0.25 to 0.75, uv 0.5
        // stays 0.5 and uv 1 becomes 0.75. The vertices are changed in place, so no two pieces may
        // share any.
        for (Vertex& vertex : std::span(list.vertices).subspan(piece.first, piece.count)) {
            vertex.uv = cell.uv.min + vertex.uv * cell.uv.Size();
        }
        if (surface.mask) surface.masked_uv = cell.uv;
        surface.texture = cell.page;
        // The cell already holds the reduced picture, so the batch must not ask for mipmaps; pages
        // have a single level.
        piece.halvings = 0;
    }
}

GlDevice::Cell GlDevice::Upload(const Texture& baked, int halvings) {
    Image picture = baked.DecodeBaked();
    for (int i = 0; i < halvings; ++i) picture = Halved(picture);
    // A page of its own has no neighbours to keep away.
    const bool shares = FitsASharedPage(picture);
    if (shares) picture = Framed(picture);

    const glm::ivec2 size(picture.width, picture.height);
    const auto [page, corner] = shares ? FindRoom(size) : std::pair(NewPage(size), glm::ivec2(0));
    BindOrCreate(page->picture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.texels.data());
    const Vec2 first = shares ? corner + 1 : corner;
    // The size is divided as a fraction, not taken from the reduced image: 101 texels halved once
    // span 50.5. A picture of 100 x 60 halved once, with its frame at (10, 20), covers texels (11,
    // 21) to (61, 51) of the page.
    return {page, {first / page->Size(), (first + baked.Size() / float(1 << halvings)) / page->Size()}};
}

// Only the newest page is tried: what is drawn together stays together, in one draw call.
std::pair<TextureRef, glm::ivec2> GlDevice::FindRoom(glm::ivec2 size) {
    auto corner = open_page_ ? open_page_->layout.Place(size) : std::nullopt;
    if (!corner) {
        // The full page lives on through the cells that refer to it.
        open_page_ = {NewPage(kPageSize), PageLayout(kPageSize)};
        corner = open_page_->layout.Place(size);
    }
    return {open_page_->texture, *corner};
}

TextureRef GlDevice::NewPage(glm::ivec2 size) {
    const TextureRef page(new Texture(size.x, size.y));
    // Creating the device copy now keeps BindPicture from taking the page for new and filling it
    // from the Texture's own texels.
    BindOrCreate(page->picture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    return page;
}

void GlDevice::Finish() {
    glFinish();
}

Image GlDevice::ReadOffscreen() {
    Image image(offscreen_size_.x, offscreen_size_.y);
    // Reads whichever framebuffer is bound, so the last BeginPicture must have been for
    // Target::Offscreen. Row 0 is the bottom one, as OpenGL counts.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.texels.data());
    return image;
}

void GlDevice::Use(const DrawList::Batch& batch) {
    const auto& [texture, mask, masked_uv] = batch.surface;
    glUseProgram(!texture ? plain_program_ : mask ? masked_program_ : picture_program_);
    if (texture) BindPicture(*texture, batch.shrunk);
    if (!mask) return;
    BindMask(*mask);
    // Goes to the program in use, so it must follow glUseProgram. The shader wants a corner and a
    // size, not two corners.
    glUniform4f(masked_uv_location_, masked_uv.min.x, masked_uv.min.y, masked_uv.Size().x,
                masked_uv.Size().y);
}

void GlDevice::BindPicture(Texture& texture, bool shrunk) {
    glActiveTexture(GL_TEXTURE0);
    TakeChanges(texture);
    const int width = texture.Width(), height = texture.Height();
    const bool is_new = BindOrCreate(texture.picture_);
    GlTexture& copy = *texture.picture_;
    if (is_new) {
        const auto texels = PremultipliedRows(texture.Read(), 0, height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    } else if (copy.stale_first < copy.stale_end) {
        const auto rows = PremultipliedRows(texture.Read(), copy.stale_first, copy.stale_end);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, copy.stale_first, width, copy.stale_end - copy.stale_first,
                        GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        copy.stale_first = copy.stale_end = 0;
        // The smaller levels still show the old texels and are made again when next needed.
        copy.has_mipmaps = false;
    }
    // Mipmaps cost memory and time, so only a picture that is drawn small gets and uses them.
    if (shrunk && !std::exchange(copy.has_mipmaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
    // Set at every binding, because one texture may be drawn small in one batch and at full size
    // in the next.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlDevice::BindMask(Texture& texture) {
    glActiveTexture(GL_TEXTURE1);
    TakeChanges(texture);
    if (!BindOrCreate(texture.mask_)) return;
    const auto marks = SmoothedMarks(texture.Read());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 marks.data());
}

// Passes the texture's edits on to its copies.
void GlDevice::TakeChanges(Texture& texture) {
    // Whichever of BindPicture and BindMask comes first empties the range, so the picture's copy
    // has to remember its own stale rows.
    const int first = std::exchange(texture.changed_first_, 0), end = std::exchange(texture.changed_end_, 0);
    if (first >= end) return;
    // The mask is rebuilt as a whole, since the blur carries an edit into neighbouring rows.
    texture.mask_ = nullptr;
    if (GlTexture* copy = texture.picture_.get()) {
        // Joins the ranges: stale rows 10 to 20 and an edit of 5 to 8 give 5 to 20. With nothing
        // stale, first is taken alone, because the resting 0 would win the minimum.
        copy->stale_first = copy->stale_first < copy->stale_end ? std::min(copy->stale_first, first) : first;
        copy->stale_end = std::max(copy->stale_end, end);
    }
}

// True if the texture is new and still empty.
bool GlDevice::BindOrCreate(std::shared_ptr<GlTexture>& slot) {
    // An expired list means that the copy belonged to an earlier device, so its name means nothing
    // in this context.
    const bool is_new = !slot || slot->abandoned.expired();
    if (is_new) {
        slot = std::make_shared<GlTexture>();
        slot->abandoned = abandoned_;
        glGenTextures(1, &slot->name);
    }
    // Binds to the active texture unit, so callers must have chosen it before.
    glBindTexture(GL_TEXTURE_2D, slot->name);
    if (is_new) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kDeepestMipmap);
    }
    return is_new;
}

}  // namespace engine

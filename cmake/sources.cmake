# Adds the sources in and below the calling folder to a target.
function(add_folder_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# Enters every folder below the calling one that has a CMakeLists.txt.
function(add_subfolders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Only headers from outside the project: an edit of ours never rebuilds the precompiled header.
function(precompile_library_headers target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> ${ARGN})
endfunction()

function(add_layer name)
  add_library(${name} STATIC)
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${name} PRIVATE ${sources})
  precompile_library_headers(${name})
endfunction()

# The programs look for their assets beside themselves. The build folder links to the sources, so an
# edited scene needs no build.
function(link_assets from to)
  file(MAKE_DIRECTORY ${to})
  foreach(folder scenes templates skeletons clips settings sounds text fonts)
    file(CREATE_LINK ${from}/${folder} ${to}/${folder} SYMBOLIC)
  endforeach()
endfunction()

link_assets(${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets)
link_assets(${PROJECT_SOURCE_DIR}/tests/assets ${PROJECT_BINARY_DIR}/test-assets)

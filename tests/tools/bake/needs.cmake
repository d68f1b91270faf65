# Not the imported target: its compiler flags would not match the precompiled header.
pkg_check_modules(PAGE_READER REQUIRED SDL2_image)
target_include_directories(${test_target} PRIVATE ${PAGE_READER_INCLUDE_DIRS})
target_link_libraries(${test_target} PRIVATE baker ${PAGE_READER_LIBRARIES})

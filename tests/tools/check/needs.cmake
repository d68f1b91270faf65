target_link_libraries(${test_target} PRIVATE playtest_library)
add_dependencies(${test_target} atlases)

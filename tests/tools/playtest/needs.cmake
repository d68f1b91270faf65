target_compile_definitions(${test_target} PRIVATE PLAYTEST="$<TARGET_FILE:playtest>")
add_dependencies(${test_target} playtest)

# The hooks' headers and ARCHITECTURE.md, which the table of hooks must match.
target_compile_definitions(${test_target} PRIVATE SOURCE_ROOT="${PROJECT_SOURCE_DIR}")

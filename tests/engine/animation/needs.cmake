# Kept out of tests/assets, all of which must pass `playtest check`.
target_compile_definitions(${test_target} PRIVATE FAULTY_ASSETS="${CMAKE_CURRENT_LIST_DIR}/faulty_assets")

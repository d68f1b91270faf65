target_link_libraries(${test_target} PRIVATE loopback_server)

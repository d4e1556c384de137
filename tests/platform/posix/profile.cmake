# tarnwick_add_test(...)

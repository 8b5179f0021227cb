# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a benchmark executable with --benchmark_format=json and fails unless its standard output
# is one JSON document with at least one benchmark, as tools reading Google Benchmark's JSON
# expect. The ratios, which are no part of that document, must come on standard error.
#   cmake -DBENCHMARK=<executable> "-DARGUMENTS=<arg;arg>" -P check_json_output.cmake
execute_process(
    COMMAND "${BENCHMARK}" ${ARGUMENTS} --benchmark_format=json
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${BENCHMARK} exited with ${status}:\n${errors}")
endif()
string(JSON count ERROR_VARIABLE invalid LENGTH "${output}" benchmarks)
if(invalid)
    message(FATAL_ERROR "standard output is no JSON document (${invalid}):\n${output}")
endif()
if(count EQUAL 0)
    message(FATAL_ERROR "the JSON document lists no benchmark:\n${output}")
endif()
if(NOT errors MATCHES "Ratios of the")
    message(FATAL_ERROR "no ratios on standard error:\n${errors}")
endif()
message(STATUS "${count} benchmarks in valid JSON; ratios on standard error")

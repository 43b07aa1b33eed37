# Makes the counter tests' self-signed certificates with the host's openssl, before the tests
# run: one that names 127.0.0.1 and one that names another host only. RSA keys, which every TLS
# backend can serve. Usage: cmake -DFOLDER=<folder> -P make_test_certificates.cmake
find_program(OPENSSL openssl REQUIRED)
file(MAKE_DIRECTORY ${FOLDER})
foreach(pair IN ITEMS "ip|IP:127.0.0.1" "name|DNS:counter.test")
    string(REPLACE "|" ";" pair ${pair})
    list(GET pair 0 name)
    list(GET pair 1 subject_alt_name)
    execute_process(
        COMMAND ${OPENSSL} req -x509 -newkey rsa:2048 -nodes
                -keyout ${FOLDER}/${name}.key -out ${FOLDER}/${name}.pem -days 2
                -subj "/CN=Pelmira test" -addext "subjectAltName=${subject_alt_name}"
        RESULT_VARIABLE result
        OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "openssl could not make the ${name} certificate: ${errors}")
    endif()
endforeach()

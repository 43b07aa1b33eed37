// The widget-free work: the model, the two readings and the whole calculation from the form's
// fields to the result texts of both pages (the Brock estimate alone, or with every step of the
// list).
#include <benchmark/benchmark.h>
#include <string>

#include "calculation/nodule_record.h"
#include "model/brock_model.h"
#include "model/number_reading.h"
#include "steps/calculation.h"

using namespace pelmira;
using namespace std::string_literals;

static void BM_brock_probability(benchmark::State& state) {
    // The value is deliberately not const: DoNotOptimize inside the loop makes the compiler treat
    // it as changed on each pass, so the call cannot be folded into a constant or hoisted out of
    // the loop.
    double size_mm = 8.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(size_mm);
        auto result = brock_probability(60.0, false, false, false, size_mm, NoduleType::solid,
                                        false, 1, false);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_brock_probability);

static void BM_volume_to_equiv_diameter(benchmark::State& state) {
    // 1000 mm³ is the volume of a sphere about 12.4 mm across, the cube root of 6 × 1000 / π.
    double volume = 1000.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(volume);
        benchmark::DoNotOptimize(volume_to_equiv_diameter_mm(volume));
    }
}
BENCHMARK(BM_volume_to_equiv_diameter);

static void BM_read_decimal(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        auto reading = read_decimal(text);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK_CAPTURE(BM_read_decimal, plain, "60");
BENCHMARK_CAPTURE(BM_read_decimal, exponent, "2.68082573e2");
BENCHMARK_CAPTURE(BM_read_decimal, full_width_blanks, "\u3000６０．５\u3000");
BENCHMARK_CAPTURE(BM_read_decimal, rejected, "abc");

static void BM_read_whole_number(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        auto reading = read_whole_number(text);
        benchmark::DoNotOptimize(reading);
    }
}
BENCHMARK_CAPTURE(BM_read_whole_number, plain, "1");
// A long long holds at most 19 digits, so this entry consists of digits throughout and still has
// no value of the result type.
BENCHMARK_CAPTURE(BM_read_whole_number, thirty_digits, "123456789012345678901234567890");

// Reading the size is timed together with the calculation, because calculate takes that reading as
// its second argument.
static void BM_calculate(benchmark::State& state, FormInputs inputs) {
    for (auto _ : state) {
        auto outcome = calculate(inputs, size_mm_from(inputs));
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK_CAPTURE(BM_calculate, defaults, FormInputs{});
// The lambda is called on the spot, so BM_calculate receives finished inputs and filling them
// stays outside the timed loop. Here 1 cm³ becomes 1000 mm³ and then a diameter of about 12.4 mm.
BENCHMARK_CAPTURE(BM_calculate, volume_mode, [] {
    FormInputs inputs;
    inputs[field::size_mode] = "volume"s;
    inputs[field::volume] = "1"s;
    inputs[field::volume_unit] = "cm³"s;
    return inputs;
}());
// The Brock fields keep their defaults; only fields of the later steps are filled in.
BENCHMARK_CAPTURE(BM_calculate, all_steps, [] {
    FormInputs inputs;
    inputs[herder::smoker] = true;
    inputs[herder::uptake] = "moderate"s;
    inputs[growth::vdt_first] = "8"s;
    inputs[growth::vdt_second] = "10"s;
    inputs[growth::vdt_days] = "90"s;
    inputs[lungrads::exam] = "baseline"s;
    return inputs;
}());
// The count is the last entry read_brock_inputs checks, so the age and the size are read and
// checked before this one is refused.
BENCHMARK_CAPTURE(BM_calculate, input_error, [] {
    FormInputs inputs;
    inputs[field::count] = "0"s;
    return inputs;
}());

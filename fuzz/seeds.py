#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (fuzz/corpus/<target>/<seed>).

Each seed is written as the values its target consumes, in the order it consumes them,
and encoded as libFuzzer's FuzzedDataProvider reads them: integers from the end of the
input, most significant byte first, and byte strings from the front. Where a seed ends,
every further value reads as its smallest.
"""
import pathlib
import struct

here = pathlib.Path(__file__).resolve().parent

# Registration order: variables, commands, collections, menus, edit displays, methods,
# relations, arrays (IDDDataModel's Init order), each in the device description's order.
ITEMS = {"variable": 0, "command": 206, "collection": 250, "menu": 251, "edit_display": 290,
         "method": 291, "relation": 308, "array": 312}
ITEM_COUNT = 315
METHODS = ["applied_rerange", "loop_test", "dac_trim", "scaled_dac_trim", "leave_fixed_current_mode",
           "return_to_normal", "warning_message", "transmitter_dac_trim", "device_variable_trim",
           "device_variable_trim_reset", "zero_trim", "trim_warning", "enter_progarmming_mode_method",
           "exit_progarmming_mode_method", "exit_method", "cmd_130", "Self_Test_Method"]
# fuzz/names_fuzzer.cpp: operations[], and the builtins[] of fuzz/method_bodies_fuzzer.cpp.
OPERATIONS = ["ComputeVarAttrs", "ComputeCmdAttrs", "ComputeMenuAttrs", "ComputeEditDisplayAttrs",
              "ComputeMethodAttrs", "ComputeRefreshSpecifier", "ComputeUnitSpecifier", "ComputeWriteAsOneSpecifier",
              "ComputeArrayAttrs", "ComputeCollectionAttrs", "ComputeVarType", "ComputeVarValidity",
              "ComputeMethodValidity", "ExecuteMethodBody"]
BUILTINS = ["Acknowledge", "AddAbortMethod", "AssignFloat", "AssignInt", "Delay", "DisplayResponseStatus",
            "GetDevVarValue", "GetFloatValue", "GetIntValue", "GetIntVarValue", "GetLocalVarValue",
            "GetLocalizedText", "GetLong", "GetMoreStatus", "ProcessAbort", "PutMessage", "RemoveAbortMethod",
            "SelectFromList", "Send", "SendCommand", "SendCommandTrans", "SetDeviceStatusAction",
            "SetResponseCodesAction", "SetXmtrDeviceStatusAction", "SetXmtrResponseCodesAction", "VarId",
            "get_Aborted", "get_AbortMethods", "putref_Locals"]


class Input:
    def __init__(self):
        self.front = b""
        self.back = []  # bytes in the order they are consumed

    def in_range(self, low, high, value):
        """ConsumeIntegralInRange(low, high) giving `value`."""
        span, offset = high - low, 0
        width = 0
        while offset < 64 and (span >> offset) > 0:
            width += 1
            offset += 8
        self.back += list((value - low).to_bytes(width, "big")) if width else []

    def integral(self, bits, value, signed=False):
        low = -(1 << (bits - 1)) if signed else 0
        self.in_range(low, low + (1 << bits) - 1, value)

    def boolean(self, value):
        self.integral(8, 1 if value else 0)

    def pick(self, array, value):
        self.in_range(0, len(array) - 1, array.index(value))

    def data(self):
        return self.front + bytes(reversed(self.back))


def some(seed, most, values, write):
    seed.in_range(0, most, len(values))
    for value in values:
        write(value)


def entry(seed, value):
    """edgy_float giving `value`: any bit pattern."""
    seed.boolean(False)
    seed.integral(32, struct.unpack("<I", struct.pack("<f", value))[0])


def method_run(method, in_abort=False, hold=True, aborted=False, choices=(), entries=(), response_codes=None,
               more_status=(), aborts=(), abort_methods=()):
    seed = Input()
    seed.in_range(0, len(METHODS) - 1, METHODS.index(method))
    seed.boolean(in_abort)
    seed.boolean(hold)
    seed.in_range(0, 7, 0 if aborted else 1)

    def choice(value):
        seed.boolean(True)
        seed.in_range(-1, 8, value)

    some(seed, 12, choices, choice)
    some(seed, 12, entries, lambda value: entry(seed, value))
    codes = (response_codes or {}).items()
    seed.in_range(0, 4, len(codes))
    for command, answers in codes:
        seed.integral(8, command)
        some(seed, 8, answers, lambda code: seed.integral(8, code))
    some(seed, 4, more_status, lambda code: seed.integral(8, code))

    def abort(value):
        seed.pick(BUILTINS, value[0])
        seed.in_range(1, 8, value[1])

    some(seed, 2, aborts, abort)
    some(seed, 3, abort_methods, lambda name: seed.pick(METHODS, name))
    seed.in_range(0, 6, 0)  # values: none
    seed.in_range(0, 2, 0)  # ids: none
    return seed.data()


def names(*requests):
    """Each request: (operation, (kind, index), mode, mode's values, Obj's choice, in_abort)."""
    seed = Input()
    for operation, (kind, index), mode, extra, obj in requests:
        seed.pick(OPERATIONS, operation)
        seed.in_range(0, ITEM_COUNT - 1, ITEMS[kind] + index)
        seed.in_range(0, 7, mode)
        for low, high, value in extra:
            seed.in_range(low, high, value)
        seed.in_range(0, 3, obj)
        if operation == "ExecuteMethodBody":
            seed.boolean(False)
    return seed.data()


# Name modes of names_fuzzer.cpp's pick_name, and what Obj holds (pick_object).
EXACT, NEAR_MISS, WITH_NUL, EMPTY, NULL, LONG = 0, 1, 2, 3, 4, 5
NO_OBJECT, OWN_OBJECT, FIRST_OF_KIND = 0, 1, 2

SEEDS = {
    "names": {
        "exact": names(("ComputeVarAttrs", ("variable", 0), EXACT, [], OWN_OBJECT),
                       ("ComputeCmdAttrs", ("command", 0), EXACT, [], OWN_OBJECT),
                       ("ComputeMenuAttrs", ("menu", 0), EXACT, [], OWN_OBJECT),
                       ("ExecuteMethodBody", ("method", 14), EXACT, [], OWN_OBJECT)),
        # a unit inserted at 3, the unit at 2 dropped, a case changed, the name cut at 4
        "near_misses": names(("ComputeVarAttrs", ("variable", 7), NEAR_MISS,
                              [(0, 10, 3), (0, 0xFFFF, ord("x")), (0, 4, 0)], OWN_OBJECT),
                             ("ComputeMethodAttrs", ("method", 1), NEAR_MISS,
                              [(0, 9, 2), (0, 0xFFFF, 0), (0, 4, 1)], OWN_OBJECT),
                             ("ComputeArrayAttrs", ("array", 0), NEAR_MISS,
                              [(0, 17, 0), (0, 0xFFFF, 0), (0, 4, 2), (1, 0x20, 0x20)], OWN_OBJECT),
                             ("ComputeCmdAttrs", ("command", 3), NEAR_MISS,
                              [(0, 200, 4), (0, 0xFFFF, 0), (0, 4, 3)], FIRST_OF_KIND)),
        "empty_null_long": names(("ComputeCollectionAttrs", ("collection", 0), EMPTY, [], FIRST_OF_KIND),
                                 ("ComputeMethodValidity", ("method", 0), NULL, [], NO_OBJECT),
                                 ("ComputeVarAttrs", ("variable", 2), WITH_NUL, [(0, 2, 1)], OWN_OBJECT),
                                 ("ComputeVarType", ("variable", 2), LONG,
                                  [(23, 1 << 19, 100000), (0, 255, 1)], FIRST_OF_KIND)),
        "other_kinds": names(("ComputeVarAttrs", ("menu", 0), EXACT, [], FIRST_OF_KIND),
                             ("ComputeRefreshSpecifier", ("relation", 1), EXACT, [], FIRST_OF_KIND),
                             ("ExecuteMethodBody", ("variable", 0), EXACT, [], NO_OBJECT),
                             ("ComputeVarValidity", ("variable", 0), EXACT, [], NO_OBJECT),
                             ("ComputeMethodAttrs", ("method", 3), EXACT, [], NO_OBJECT)),
    },
    "method_bodies": {
        "loop_test": method_run("loop_test", choices=[0, 6], response_codes={40: [0, 0]}),
        "dac_trim": method_run("dac_trim", choices=[0, 0], entries=[4.0, 20.0, 4.0, 20.0, 4.0, 20.0],
                               response_codes={40: [0, 0, 0], 45: [0], 46: [0]}),
        "self_test_aborted": method_run("Self_Test_Method", response_codes={41: [0]}, more_status=[0],
                                        aborts=[("Delay", 1)]),
        "cmd_130": method_run("cmd_130", choices=[2, 1]),
        "device_variable_trim": method_run("device_variable_trim", choices=[0, 0, 1], entries=[0.0, 0.25, 9.75],
                                           response_codes={81: [0], 80: [0, 0, 0], 82: [0, 0]}),
        "zero_trim": method_run("zero_trim", response_codes={43: [0]}),
        "applied_rerange": method_run("applied_rerange", choices=[0, 0, 2], response_codes={37: [0]}),
        "exit_in_abort": method_run("exit_method", in_abort=True, aborted=True, abort_methods=["return_to_normal"]),
    },
}

if __name__ == "__main__":
    for target, seeds in SEEDS.items():
        folder = here / "corpus" / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in seeds.items():
            (folder / name).write_bytes(data)
